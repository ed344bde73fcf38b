' With the workbook's structure protected, every command that adds a sheet says why it cannot, once,
' asks for no name and leaves the sheets as they were.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/access_code.vbs"

Const Refusal = "エラー: ブックが保護されているため、変更できません。"

Dim book, sheet, sheetsBefore, commands

' The names of the sheets, with what each holds.
Function SheetsNow()
  Dim one
  SheetsNow = ""
  For Each one In book.Worksheets
    SheetsNow = SheetsNow & one.Name & "(" & one.UsedRange.Address & ", " & one.Shapes.Count & ") "
  Next
End Function

' What the command asked before, then its one box.
Sub ExpectRefused(command, asked)
  Workbench.Expect Workbench.Messages, asked & Refusal, command & ": one box"
  Workbench.Expect SheetsNow(), sheetsBefore, command & ": the sheets"
  Workbench.Expect Application.ActiveSheet.Name, sheet.Name, command & ": the active sheet"
  Workbench.Assert Application.Interactive And Application.DisplayAlerts And _
                   Application.EnableEvents And Application.ScreenUpdating, command & ": Excel is usable"
End Sub

Sub BuildChart(settings)
  settings.Choose "SSTab", 3
  settings.Click "CreatSheet"
End Sub

Sub ChooseMonth(settings)
  settings.Choose "SSTab", 3
  Workbench.OnWindow "HINAGATA_Month", "BuildMonth"
  settings.Click "Command5"
End Sub

Sub ChooseWeek(settings)
  settings.Choose "SSTab", 3
  Workbench.OnWindow "HINAGATA_Week", "BuildWeek"
  settings.Click "Command6"
End Sub

' With a goal chosen, so that nothing is asked.
Sub BuildMonth(dialog)
  dialog.Choose "SSTab1", "安全・衛生"
  dialog.Choose "List1", 3
  dialog.Click "Command1"
End Sub

Sub BuildWeek(dialog)
  dialog.Choose "SSTab1", "安全・衛生"
  dialog.Choose "List1(1)", 0
  dialog.Choose "List1(2)", 0
  dialog.Click "Command1"
End Sub

Set book = Application.ActiveWorkbook
Set sheet = Application.ActiveSheet
StartQuietly
Set commands = CreateObject("Tarvelo.Func")
DrawLine 5, 3, 5, 5, 8
sheet.Range("B2").Value = "基礎工事"
book.Protect "秘密", True
sheetsBefore = SheetsNow()

Workbench.OnWindow "NetWork", "BuildChart"
commands.NetWork_form
ExpectRefused "the chart", ""

Workbench.OnWindow "NetWork", "ChooseMonth"
commands.NetWork_form
ExpectRefused "the month", ""

Workbench.OnWindow "NetWork", "ChooseWeek"
commands.NetWork_form
ExpectRefused "the week", ""

SetAccessCode
Workbench.Answer "管理者専用コマンド", "OK", AccessCode
commands.Setting_Data_GET
ForgetAccessCode
ExpectRefused "the report", "管理者専用コマンド: パスワードを入力して下さい。|"

book.Unprotect "秘密"
' Building a sheet leaves three-click input off.
Application.Run "Three_Point_Line"
DrawLine 9, 3, 9, 9, 8
Workbench.Expect sheet.Shapes.Count, 2, "a line drawn afterwards"
Workbench.Expect Workbench.Messages, ""
