' Builds the month and the week schedule from the settings form, and draws a line on each.
Workbench.Include "common/drawing.vbs"

Const xlNone = -4142

Sub ChooseMonth(settings)
  settings.Choose "SSTab", 3
  Workbench.OnWindow "HINAGATA_Month", "BuildMonth"
  settings.Click "Command5"
End Sub

Sub BuildMonth(dialog)
  dialog.Fill "Text1(15)", "来月"
  Workbench.Answer "入力エラー", "OK"
  dialog.Keys "{TAB}"
  Workbench.Expect dialog.Focus, "Text1(15)"
  dialog.Fill "Text1(15)", "２０２６／５／１"
  dialog.Keys "{ENTER}"
  Workbench.Expect dialog.Text("week"), "(金曜日)"

  dialog.Choose "SSTab1", "安全・衛生"
  dialog.Fill "Text1(9)", "2026/4/30"
  dialog.Fill "Text1(10)", "2026/4/1"
  dialog.Fill "Text1(11)", "250000"
  dialog.Fill "Text1(12)", "2"
  dialog.Choose "List1", 3
  dialog.Choose "List1", 5
  dialog.StepUp "UpDown1"
  Workbench.Answer "シート名入力", "OK", "5月"
  dialog.Click "Command1"
End Sub

Sub ChooseWeek(settings)
  settings.Choose "SSTab", 3
  Workbench.OnWindow "HINAGATA_Week", "BuildWeek"
  settings.Click "Command6"
End Sub

Sub BuildWeek(dialog)
  dialog.Fill "Text1(8)", "2026/4/27"
  dialog.Choose "SSTab1", "安全・衛生"
  dialog.Choose "List1(1)", 0
  dialog.Choose "List1(1)", 1
  dialog.Choose "List1(2)", 4
  Workbench.Answer "シート名入力", "OK", "第18週"
  dialog.Click "Command1"
End Sub

Sub DrawAcross(address)
  Dim shapeCount
  shapeCount = Application.ActiveSheet.Shapes.Count
  SetOption "BASE", "ListInput", 0
  Application.ActiveSheet.Range(address).Select
  CreateObject("Tarvelo.MouseClick_RightClick").RightClick_Draw
  Workbench.Expect Application.ActiveSheet.Shapes.Count, shapeCount + 1, "a line over " & address
End Sub

StartQuietly
Set commands = CreateObject("Tarvelo.Func")

Workbench.OnWindow "NetWork", "ChooseMonth"
commands.NetWork_form
Set sheet = Application.ActiveSheet
Workbench.Expect sheet.Name, "5月"
Workbench.Expect sheet.Range("P1").Text, "月間工程表(5月)"
Workbench.Expect sheet.Range("D5").Text, "1.飛来落下災害の防止　2.重機災害の防止　"
Workbench.Expect sheet.Range("AG1").Text, "8", "the frequency rate"
Workbench.Expect sheet.Range("AB3").Text, "232(時間)"
Workbench.Assert sheet.Range("I46").Interior.Pattern <> xlNone, "the substitute holiday on 6 May"
DrawAcross "E30:V30"

Workbench.OnWindow "NetWork", "ChooseWeek"
commands.NetWork_form
Set sheet = Application.ActiveSheet
Workbench.Expect sheet.Name, "第18週"
Workbench.Expect sheet.Range("Q4").Text, "重機災害の防止", "the goal that the month dialog moved"
Workbench.Expect sheet.Range("K6").Text, "5/1"
Workbench.Assert sheet.Range("H29").Interior.Pattern <> xlNone, "the holiday on 29 April"
DrawAcross "E22:Z22"

Workbench.Assert InStr(Workbench.Messages, "|エラー") = 0, "nothing failed"
Workbench.Assert Application.Interactive And Application.DisplayAlerts, "Excel is usable again"
