' A rebuild of the menus that Excel's events ask for during a command, and that fails once the
' command is over: the user is told once, the menus are either all of ours or Excel's own as they
' were, and the next right click brings ours back.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/menus.vbs"
Const ChartNameAsked = "シート名入力: 新規工程表のシート名を入力して下さい。"
Dim bar, failing, excels, failure, turn, func

Sub BuildChart(settings)
  settings.Choose "SSTab", "ｼｰﾄ作成"
  settings.Fill "Start_Date", "2026/4/1"
  settings.Fill "列数", "30"
  settings.Fill "行数", "24"
  Workbench.Answer "シート名入力", "OK", "本館"
  Workbench.FailCall failing(1), failing(0)
  settings.Click "汎用工程表作成"
End Sub

Set func = CreateObject("Tarvelo.Func")
SetOption "BASE", "ListInput", 0
StartWithOwnOptions
Set bar = Workbench.Window("ToolBarForm1")

' Outside a command the failure is the caller's, and leaves Excel's menus as they were.
Application.ActiveWorkbook.Close False
excels = MenusNow()
Application.Workbooks.Add
Workbench.Expect OursInMenus(), AllThere
Application.ActiveWorkbook.Close False
Workbench.FailCall 3, "CommandBarControls.Add"
On Error Resume Next
func.ShortCut_Add
failure = Err.Description
On Error GoTo 0
Workbench.Expect failure, "CommandBarControls.Add was made to fail."
Workbench.Expect MenusNow(), excels, "the menus after a rebuild that failed"

For Each failing In Array(Array("CommandBarControls.Add", 3), Array("CommandBarButton.Caption", 1), _
                          Array("CommandBar.Reset", 1))
  ' The last workbook has closed, and the mini toolbar stands for the toolbar.
  Workbench.Expect Application.Workbooks.Count, 0
  Workbench.Expect OursInMenus(), NoneLeft
  Workbench.Window("ToolBarForm_mini").DoubleClick "Image1"
  Workbench.OnWindow "NetWork", "BuildChart"
  bar.Click "Command4"

  Workbench.Expect Application.ActiveSheet.Name, "本館"
  Workbench.Expect Workbench.FailurePending, False, failing(0) & " has failed"
  Workbench.Expect Workbench.Messages, ChartNameAsked & "|エラー: " & failing(0) & " was made to fail.", _
                   "what is said when " & failing(0) & " fails"
  Workbench.Expect MenusNow(), excels, "the menus when " & failing(0) & " fails"

  ' The user gets the add-in's menus back without starting Excel again.
  Workbench.RightClickCell "D5"
  Workbench.Expect OursInMenus(), AllThere, "after a right click once " & failing(0) & " has failed"
  Workbench.Expect Workbench.Messages, ""
  Application.ActiveWorkbook.Close False
Next
