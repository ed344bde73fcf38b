' Builds two weeks of daily columns from the settings form, and reads back how each day is marked.
' Needs common/drawing.vbs.

Const msoPicture = 13
Const msoTextBox = 17
Const ChartRows = 6

Dim chartStart, chartName, chartCount

Sub DescribeTwoWeeks(settings)
  settings.Choose "SSTab", "ｼｰﾄ作成"
  settings.Fill "Start_Date", chartStart
  settings.Fill "列数", "14"
  settings.Fill "行数", CStr(ChartRows)
  Workbench.Answer "シート名入力", "OK", chartName
  settings.Click "汎用工程表作成"
End Sub

' Leaves the new chart active.
Sub BuildTwoWeeks(start)
  chartCount = chartCount + 1
  chartStart = start
  chartName = "工程" & chartCount
  Workbench.OnWindow "NetWork", "DescribeTwoWeeks"
  CreateObject("Tarvelo.Func").NetWork_form
  Workbench.Expect Application.ActiveSheet.Name, chartName
  Workbench.Expect Workbench.Messages, "シート名入力: 新規工程表のシート名を入力して下さい。", _
                   "the chart of " & start & " is built with no other word"
End Sub

' A for a Saturday's fill, U for a Sunday's, P for a public holiday's, and ? for any other.
Function FillOf(cell)
  Dim inside
  Set inside = cell.Interior
  FillOf = "?"
  If inside.Pattern = -4142 Then
    FillOf = ""
  ElseIf inside.Color <> 16777215 Then
  ElseIf inside.Pattern = 14 And inside.PatternColor = 255 Then
    FillOf = "A"
  ElseIf inside.Pattern = 13 And inside.PatternColor = 16744448 Then
    FillOf = "U"
  ElseIf inside.Pattern = 17 And inside.PatternColor = 65535 Then
    FillOf = "P"
  End If
End Function

' Each marked day of the active chart as its day of the month, its fill, F for a flag over its
' weekday and each name box over it in brackets, as in "23PF[天皇誕生日]". Every shape must lie over
' one day.
Function DayMarks()
  Dim sheet, day, column, fill, marks, shape, middle, placed, dateRow, lastRow
  Set sheet = Application.ActiveSheet
  dateRow = 2
  lastRow = dateRow + 1 + ChartRows
  For day = 0 To 13
    column = 2 + 2 * day
    ' Both columns of the day, from its date to the last chart row.
    fill = FillOf(sheet.Cells(dateRow, column))
    If FillOf(sheet.Cells(lastRow, column + 1)) <> fill Then fill = fill & "?"
    marks = fill
    For Each shape In sheet.Shapes
      middle = shape.Left + shape.Width / 2
      If middle > sheet.Cells(dateRow, column).Left And middle < sheet.Cells(dateRow, column + 2).Left Then
        If shape.Type = msoPicture Then
          If shape.Top + shape.Height / 2 > sheet.Cells(dateRow + 1, column).Top And _
             shape.Top + shape.Height / 2 < sheet.Cells(dateRow + 2, column).Top Then
            marks = marks & "F"
            placed = placed + 1
          End If
        ElseIf shape.Type = msoTextBox Then
          marks = marks & "[" & shape.DrawingObject.Characters.Text & "]"
          placed = placed + 1
        End If
      End If
    Next
    If marks <> "" Then DayMarks = DayMarks & " " & sheet.Cells(dateRow, column).Text & marks
  Next
  DayMarks = Mid(DayMarks, 2)
  Workbench.Expect sheet.Shapes.Count, CInt(placed), "shapes over the days of " & chartStart
End Function

' Opens the holiday calendar from the settings form, for Workbench.OnWindow "NetWork".
Sub OpenCalendar(settings)
  settings.Choose "SSTab", "ｼｰﾄ作成"
  settings.Click "休日設定"
End Sub

' Leaves the settings form without a change.
Sub LeaveSettings(settings)
  settings.Click "Cancel"
End Sub

Function HolidayFilePath(name)
  Dim files, folder
  Set files = CreateObject("Scripting.FileSystemObject")
  folder = Workbench.DocumentsFolder & "\ソルネア保存データ"
  If Not files.FolderExists(folder) Then files.CreateFolder folder
  HolidayFilePath = folder & "\" & name
End Function

' Both in the system's code page.
Function ReadHolidayFile(name)
  Dim file
  Set file = CreateObject("Scripting.FileSystemObject").OpenTextFile(HolidayFilePath(name))
  ReadHolidayFile = file.ReadAll
  file.Close
End Function

Sub WriteHolidayFile(name, lines)
  Dim file, line
  Set file = CreateObject("Scripting.FileSystemObject").CreateTextFile(HolidayFilePath(name), True, False)
  For Each line In lines
    file.WriteLine line
  Next
  file.Close
End Sub

Function HolidayFileBytes(name)
  HolidayFileBytes = Workbench.FileBytes(HolidayFilePath(name))
End Function

' Each case is a chart's start and the marks of its two weeks.
Sub ExpectMarks(cases)
  Dim chart
  For Each chart In cases
    BuildTwoWeeks chart(0)
    Workbench.Expect DayMarks(), chart(1), "the two weeks from " & chart(0)
  Next
End Sub
