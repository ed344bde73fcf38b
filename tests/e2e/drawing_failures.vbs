' Each call of drawing a named line fails in turn. No line, row or name drawn before is lost, and
' Excel is left as it was.
Option Explicit
Workbench.Include "shared/drawing.vbs"

Dim sheet, history, input, pickerAwaited, kept, now, said, n, row, failure

Sub NameLine(picker)
  pickerAwaited = False
  picker.Click "ONOFF"
  picker.Fill "EditeBox", "掘削" & row
  picker.Keys "+{ENTER}"
End Sub

' The first two clicks, then the third while the n-th call from now fails.
Sub DrawNamed(failing)
  Dim column, sheetName
  If Not pickerAwaited Then Workbench.OnWindow "TreeForm", "NameLine"
  pickerAwaited = True
  For Each column In Array(2, 3)
    sheet.Cells(row, column).Select
    input.GetPoint sheet.Name, row, column, -4142
  Next
  sheet.Cells(row, 8).Select
  sheetName = sheet.Name
  Workbench.FailCall failing
  On Error Resume Next
  input.GetPoint sheetName, row, 8, -4142
  failure = Err.Number & " " & Err.Description
  On Error GoTo 0
End Sub

' Each history row, with its line and the text of its name.
Function Record()
  Dim last, line, column
  Record = ""
  For last = 2 To 10000
    If history.Cells(last, 1).Value = "" Then Exit For
    line = ""
    For column = 1 To 16
      line = line & history.Cells(last, column).Value & ","
    Next
    Record = Record & line & sheet.Shapes(history.Cells(last, 1).Value).Name & "," & _
             sheet.Shapes(history.Cells(last, 12).Value).DrawingObject.Characters.Text & "|"
  Next
End Function

StartWithOwnOptions
Set sheet = Application.ActiveSheet
Set input = CreateObject("Tarvelo.MouseClick_ThreePoint")
For row = 4 To 6 Step 2
  DrawNamed 0
Next
Set history = HistoryOf(sheet)
kept = Record()
Workbench.Expect UBound(Split(kept, "|")), 2, "two lines to begin with"

n = 0
Do
  n = n + 1
  row = row + 2
  DrawNamed n
  If Workbench.FailurePending Then Exit Do
  Workbench.Expect failure, "0 ", "the click with call " & n & " failing"
  now = Record()
  Workbench.Assert InStr(now, kept) = 1, "every earlier line is kept when call " & n & " fails"
  said = Workbench.Messages
  Workbench.Assert said = "作業中止: エラーを検出しました" Or (said = "" And Len(now) > Len(kept)), _
                   "a line, or the reason why not, when call " & n & " fails"
  Workbench.Assert Application.EnableEvents And Application.ScreenUpdating And Application.Interactive, _
                   "Excel is switched on after call " & n & " failed"
  kept = now
Loop
Workbench.FailCall 0
Workbench.Assert n > 100, "the drawing makes its calls"

' Afterwards a line is drawn and named as usual.
row = row + 2
DrawNamed 0
Workbench.Expect sheet.Range("H" & row).Interior.ColorIndex, -4142
Workbench.Expect Workbench.Messages, ""
now = Record()
Workbench.Assert InStr(now, kept) = 1 And InStr(now, ",掘削" & row & "|") = Len(now) - Len(",掘削" & row), _
                 "the last line and its name"
