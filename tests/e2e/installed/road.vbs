' A day's work with the add-in, from its start to its end, all through real windows.
' The script that includes this one has a Sub ExchangeCipherTexts.
Option Explicit
Workbench.Include "../../e2e/common/drawing.vbs"

Const Password = "genba"
' Carries enciphered cells from the run of one width to that of the other.
Const HandOverFile = "cipher_texts.txt"

Dim files, toolbar, chart, typedName, templateButton, secrets
Set files = CreateObject("Scripting.FileSystemObject")
' What is typed, its format, and what the cell then shows.
secrets = Array(Array("=1200*3", "#,##0", "3,600"), Array("請負金額 表", "@", "請負金額 表"), _
                Array("0.125", "0.0%", "12.5%"))

Sub StartUp()
  SetOption "BASE", "fMida", 1
  Workbench.StartAddIn
  Set toolbar = Workbench.Window("ToolBarForm1")
  Workbench.Assert HasMenuEntries(), "the cell menu has the add-in's entries"
End Sub

Function HasMenuEntries()
  HasMenuEntries = Application.CommandBars("Cell").Controls(1).OnAction <> ""
End Function

' ---- The chart: four weeks, with holidays in columns E, H to K, N and O ----

Sub DescribeChart(form)
  form.Choose "SSTab", "ｼｰﾄ作成"
  form.Fill "分割数", "1"
  form.Fill "行数", "16"
  form.Fill "列数", "28"
  form.Fill "Point_Row", "24"
  form.Fill "Point_Column", "4"
  form.Fill "Start_Date", "2027/4/26"
  Workbench.Answer "シート名入力", "OK", "全体"
  form.Click "汎用工程表作成"
End Sub

Function CountOfPictures()
  Const msoPicture = 13
  Dim shape, count
  For Each shape In chart.Shapes
    If shape.Type = msoPicture Then count = count + 1
  Next
  CountOfPictures = count
End Function

Sub BuildChart()
  Const xlNone = -4142
  Dim column, shaded
  Workbench.OnWindow "NetWork", "DescribeChart"
  toolbar.Click "Command4"
  Set chart = Application.ActiveSheet
  Workbench.Expect chart.Name, "全体"
  Workbench.Expect chart.Range("B2").Text & chart.Range("B3").Text, "26月", "the first day"
  For column = 2 To 16
    If chart.Cells(19, column).Interior.ColorIndex <> xlNone Then shaded = shaded & chart.Cells(2, column).Text & " "
  Next
  Workbench.Expect shaded, "29 2 3 4 5 8 9 ", "the holidays"
  Workbench.Expect CountOfPictures(), 4, "flags from the program folder"
End Sub

' ---- Lines ----

Sub TypeLineName(picker)
  picker.Click "ONOFF"
  picker.Fill "EditeBox", typedName
  picker.Keys "+{ENTER}"
End Sub

Sub ClickLine(start, bend, finish)
  If toolbar.Value("Check1") = 0 Then toolbar.Click "Check1"
  Workbench.ClickCell start
  Workbench.ClickCell bend
  Workbench.ClickCell finish
End Sub

Sub DrawNamed(name, start, bend, finish)
  typedName = name
  Workbench.OnWindow "TreeForm", "TypeLineName"
  ClickLine start, bend, finish
End Sub

Function Recorded(row, column)
  Dim history
  Set history = HistoryOf(chart)
  Recorded = history.Cells(row, column).Value
End Function

Function LabelAt(row)
  Set LabelAt = chart.Shapes.Item(Recorded(row, 12))
End Function

Function RowOfLine(name)
  Dim row, label
  For row = 2 To 4
    Set label = LabelAt(row)
    If label.DrawingObject.Characters.Text = name Then RowOfLine = row
  Next
End Function

Function ShapeOfLine(name)
  Set ShapeOfLine = chart.Shapes.Item(Recorded(RowOfLine(name), 1))
End Function

' In the history, and on the sheet as well.
Sub ExpectLine(name, start, finish, workingDays)
  Const JointRadius = 6
  Dim row, line, label, first, last
  row = RowOfLine(name)
  Set first = chart.Cells(Recorded(row, 4), Recorded(row, 5))
  Set last = chart.Cells(Recorded(row, 7), Recorded(row, 8))
  Workbench.Expect first.Address & last.Address, chart.Range(start).Address & chart.Range(finish).Address, name
  Workbench.Expect Recorded(row, 11), workingDays, "working days of " & name

  Set line = ShapeOfLine(name)
  Set label = LabelAt(row)
  Workbench.Assert Abs(line.Left + JointRadius - first.Left) < 2, name & " begins at its cell"
  Workbench.Assert Abs(line.Left + line.Width - JointRadius - last.Left) < 2, name & " ends at its cell"
  Workbench.Assert Abs(label.Left + label.Width / 2 - (first.Left + last.Left) / 2) < 20, name & " has its label"
End Sub

Sub DrawLines()
  DrawNamed "根切", "B15", "C15", "F15"
  DrawNamed "配筋", "F15", "G18", "M18"
  toolbar.Choose "Combo5", "画層2"
  DrawNamed "型枠", "M18", "Q18", "R18"
  toolbar.Choose "Combo5", "画層1"
  ExpectLine "根切", "B15", "F15", 4
  ExpectLine "配筋", "F15", "M18", 4
  ExpectLine "型枠", "M18", "R18", 4
End Sub

' The first line takes two working days longer, and the others keep their lengths.
Sub Redraw()
  Dim shapes
  shapes = chart.Shapes.Count
  Workbench.ClickShape Recorded(RowOfLine("根切"), 1)
  toolbar.Click "Command6"
  ClickLine "B15", "C15", "L15"
  ExpectLine "根切", "B15", "L15", 6
  ExpectLine "配筋", "L15", "Q18", 4
  ExpectLine "型枠", "Q18", "T18", 4
  Workbench.Expect chart.Shapes.Count, shapes, "shapes after the redraw"
  toolbar.Click "Check1"
End Sub

Sub UntickSecondLayer(dialog)
  dialog.Choose "ListLayer", "画層2"
  dialog.Click "OK"
End Sub

Function IsShown(name)
  Dim line, label
  Set line = ShapeOfLine(name)
  Set label = LabelAt(RowOfLine(name))
  Workbench.Expect label.Visible, line.Visible, "the label of " & name
  IsShown = line.Visible <> 0
End Function

Sub HideLayer()
  Workbench.OnWindow "LayerForm", "UntickSecondLayer"
  toolbar.Click "Command5"
  Workbench.Assert IsShown("根切") And IsShown("配筋") And Not IsShown("型枠"), "only the second layer is hidden"
End Sub

' ---- The cipher ----

Function SecretCell(index)
  Set SecretCell = chart.Cells(8 + index, 1)
End Function

Sub RunCipher(button, report)
  Workbench.DragCells "A8", "A10"
  Workbench.Answer "パスワード入力", "OK", Password
  toolbar.Click button
  Workbench.Assert InStr(Workbench.Messages, "3 個のセルを" & report) > 0, "three cells are done"
End Sub

' Returns the cipher texts, a line for each.
Function Encipher()
  Dim index, cell, secret, texts
  For index = 0 To UBound(secrets)
    secret = secrets(index)
    Set cell = SecretCell(index)
    cell.NumberFormatLocal = secret(1)
    cell.Value = secret(0)
  Next
  RunCipher "Command10", "暗号化"
  For index = 0 To UBound(secrets)
    secret = secrets(index)
    Set cell = SecretCell(index)
    Workbench.Assert InStr(cell.Text, secret(0)) = 0, secret(0) & " cannot be read"
    texts = texts & cell.Text & vbLf
  Next
  Encipher = texts
End Function

Sub Decipher(cipherTexts)
  Dim lines, index, cell, secret
  lines = Split(cipherTexts, vbLf)
  For index = 0 To UBound(secrets)
    Set cell = SecretCell(index)
    cell.NumberFormatLocal = "@"
    cell.Value = lines(index)
  Next
  RunCipher "Command11", "解読"
  For index = 0 To UBound(secrets)
    Set cell = SecretCell(index)
    secret = secrets(index)
    Workbench.Expect cell.Formula, secret(0)
    Workbench.Expect cell.NumberFormatLocal, secret(1)
    Workbench.Expect cell.Text, secret(2)
  Next
End Sub

Function OpenHandOver(mode)
  Const AsUnicode = -1
  Set OpenHandOver = files.OpenTextFile(HandOverFile, mode, True, AsUnicode)
End Function

' ---- The templates ----

Sub OpenTemplate(form)
  form.Choose "SSTab", "ｼｰﾄ作成"
  form.Click templateButton
End Sub

Sub DescribeMonth(dialog)
  dialog.Fill "Text1(15)", "2027/5/1"
  dialog.Choose "SSTab1", 1
  dialog.Choose "List1", "重機災害の防止"
  dialog.Click "Command1"
End Sub

Sub DescribeWeek(dialog)
  dialog.Fill "Text1(8)", "2027/5/10"
  dialog.Choose "SSTab1", 1
  dialog.Choose "List1(1)", 0
  dialog.Choose "List1(2)", 1
  dialog.Click "Command1"
End Sub

Sub BuildTemplate(button, formName, handler, sheetName, expected)
  Dim value, texts
  templateButton = button
  Workbench.OnWindow "NetWork", "OpenTemplate"
  Workbench.OnWindow formName, handler
  Workbench.Answer "シート名入力", "OK", sheetName
  toolbar.Click "Command4"
  Workbench.Expect Application.ActiveSheet.Name, sheetName
  For Each value In Application.ActiveSheet.UsedRange.Value
    If VarType(value) = vbDate Then
      texts = texts & Year(value) & "/" & Month(value) & "/" & Day(value) & "|"
    ElseIf Not IsEmpty(value) Then
      texts = texts & value & "|"
    End If
  Next
  For Each value In expected
    Workbench.Assert InStr(texts, value) > 0, sheetName & " shows " & value
  Next
End Sub

Sub BuildTemplates()
  BuildTemplate "月間工程表作成", "HINAGATA_Month", "DescribeMonth", "５月", _
      Array("ＡＢＣ商事本店新築工事", "1.重機災害の防止", "|2027/5/31|")
  BuildTemplate "週間工程表作成", "HINAGATA_Week", "DescribeWeek", "第２週", _
      Array("重機の旋回範囲", "高所作業での安全帯", "|2027/5/23|")
End Sub

' ---- The whole road ----

Sub ShutDown()
  Dim phrases
  Workbench.Assert Application.Interactive And Application.EnableEvents And Application.ScreenUpdating, _
      "Excel is switched on"
  Workbench.StopAddIn
  Workbench.Assert Not HasMenuEntries(), "Excel has its cell menu back"
  Workbench.Expect Application.Sheets.Count, 7, "the first sheet, and three new ones with their histories"
  ExpectLine "配筋", "L15", "Q18", 4
  Set phrases = files.OpenTextFile(Workbench.DocumentsFolder & "\ソルネア保存データ\トリメア文字入力.txt")
  Workbench.Assert InStr(phrases.ReadAll, "型枠|配筋|根切") > 0, "the typed names are kept"
End Sub

Sub WalkRoad()
  StartUp
  BuildChart
  DrawLines
  Redraw
  HideLayer
  Workbench.Assert InStr(Workbench.Messages, "エラー") = 0, "no error was shown"
  Decipher Encipher()
  ExchangeCipherTexts
  BuildTemplates
  Workbench.Assert InStr(Workbench.Messages, "エラー") = 0, "no error was shown"
  ShutDown
End Sub
