' Pictures of the windows that need the workbench, for looking at by eye: the toolbar with a tip,
' the mini toolbar, the list of lines with its tip, the loop warning, the phrase picker with phrases and the key list. They go to
' the folder that TARVELO_PICTURES names (scripts/screenshots.sh).
Option Explicit
Workbench.Include "../common/drawing.vbs"
Workbench.Include "../common/network.vbs"

Dim folder, commands, sheet, bar, row, history, names

folder = CreateObject("WScript.Shell").Environment("PROCESS")("TARVELO_PICTURES")
If folder = "" Then Workbench.Fail "TARVELO_PICTURES names no folder"

Sub Picture(window, name)
  window.Screenshot folder & "/" & name & ".png"
End Sub

Sub TakeLines(dialog)
  Picture dialog, "History"
  dialog.Hover "HSList", 20, 8
  Workbench.Wait 600
  Workbench.Screenshot folder & "/History-tip.png"
  dialog.Click "キャンセル"
End Sub

Sub TakeWarning(warning)
  Picture warning, "Attention"
  warning.Click "対処方法"
  Picture warning, "Attention-2"
  warning.Click "進む"
  Picture warning, "Attention-3"
  warning.Click "進む"
  Picture warning, "Attention-4"
  warning.Click "再作図中止"
End Sub

Sub TakePhrases(picker)
  picker.Choose "TreeView1", "文書作成例"
  Picture picker, "TreeForm-phrases"
  picker.Click "無記入"
End Sub

Sub TakeKeys(list)
  Picture list, "IppatsuList"
  list.Click "閉じる"
End Sub

StartWithOwnOptions
Set commands = CreateObject("Tarvelo.Func")
Set sheet = Application.ActiveSheet
Set bar = Workbench.Window("ToolBarForm1")
Picture bar, "ToolBarForm1"
bar.Hover "Check1"
Workbench.Wait 1200
Workbench.Screenshot folder & "/ToolBarForm1-tip.png"

' A ring between two lines, with names and layers of the usual lengths, one name on two lines.
SetOption "BASE", "ListInput", 0
Application.Run "Three_Point_Line"
sheet.Range("A1:AF24").ColumnWidth = 2
DrawNetwork 2
names = Array("準備工", "杭打ち", "基礎" & vbLf & "配筋", "型枠組立", "打設", "養生")
For row = 2 To 7
  sheet.Cells(history.Cells(row, 2).Value, history.Cells(row, 3).Value).Value = names(row - 2)
  history.Cells(row, 15).Value = "躯体" & (row Mod 2 + 1)
Next

Workbench.OnWindow "History", "TakeLines"
commands.HistryShow

sheet.Shapes(history.Cells(3, 1).Value).Select
Workbench.OnWindow "Attention", "TakeWarning"
commands.AI_SAISAKUZU

Workbench.OnWindow "TreeForm", "TakePhrases"
commands.Show_Advanced_Input_form

Workbench.OnWindow "IppatsuList", "TakeKeys"
bar.Keys "{HOME}"

bar.RightClick "Text1"
Picture Workbench.Window("ToolBarForm_mini"), "ToolBarForm_mini"
Workbench.Echo Workbench.Messages
