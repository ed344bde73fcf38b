' Sets up the holiday calendar, builds a year's chart with it and draws a line across the holidays.
Workbench.Include "common/drawing.vbs"

Const xlNone = -4142
Const xlPatternGrid = 15

Sub OpenCalendar(settings)
  settings.Choose "SSTab", 3
  Workbench.OnWindow "HolidayColor_SETTING", "AddLeave"
  settings.Click "Command1"
End Sub

Sub AddLeave(calendar)
  calendar.Click "Check1(0)"
  calendar.Choose "SSTab1", "特別休暇"
  calendar.Click "Option4(17)"
  calendar.Fill "TUKI_1", "4"
  calendar.Fill "HI_1", "27"
  calendar.Fill "TUKI_2", "4"
  calendar.Fill "HI_2", "28"
  calendar.Fill "Text2", "春季休暇"
  calendar.Click "Command4"
  Workbench.Expect calendar.Value("List2"), 0, "the new period sorts first"
  Workbench.OnWindow "NetWork", "BuildChart"
  calendar.Click "閉じる"
End Sub

Sub BuildChart(settings)
  settings.Choose "SSTab", 3
  settings.Fill "Start_Date", "2026/4/20"
  settings.Fill "列数", "365"
  settings.Fill "行数", "24"
  Workbench.Answer "シート名入力", "OK", "年間工程"
  settings.Click "CreatSheet"
End Sub

StartQuietly
Set commands = CreateObject("Tarvelo.Func")
Workbench.OnWindow "NetWork", "OpenCalendar"
commands.NetWork_form

Set sheet = Application.ActiveSheet
Workbench.Expect sheet.Name, "年間工程"
Workbench.Assert InStr(Workbench.Messages, "エラー: ") = 0, "nothing failed"
Workbench.Assert Application.Interactive And Application.DisplayAlerts, "Excel is usable again"
Workbench.Expect sheet.Range("B1").Text, "2026年 4月"
Workbench.Expect sheet.Cells(2, 730).Text, "19", "the last day"
Workbench.Expect sheet.Range("J27").Interior.Pattern, xlNone, "Friday 24 April"
Workbench.Expect sheet.Range("P27").Interior.Pattern, xlPatternGrid, "the new leave"
Workbench.Assert sheet.Range("Z27").Interior.Pattern <> xlNone, "the first Saturday of May"
Workbench.Expect sheet.Shapes.Item(1).Type, 13, "a flag"

shapeCount = sheet.Shapes.Count
SetOption "BASE", "ListInput", 0
sheet.Range("F20:AU20").Select
CreateObject("Tarvelo.MouseClick_RightClick").RightClick_Draw
Workbench.Expect sheet.Shapes.Count, shapeCount + 1

sheet.Range("J10").Select
commands.HolidayHanten
Workbench.Assert sheet.Range("J27").Interior.Pattern <> xlNone, "a holiday made by hand"
