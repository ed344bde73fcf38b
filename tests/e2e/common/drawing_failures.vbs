' Fails each call of drawing a named line by three clicks in turn, and checks that no line, row or
' name drawn before is lost, nothing is left on the sheet or in the clicked cells, Excel is left as
' it was, and a line can then be drawn. The drawing makes so many calls that the sweep is shared
' between two runs.
Workbench.Include "common/drawing.vbs"

' Before it calls the library, the companion reads the clicked cell with calls of its own. A failure
' among those stops the macro, as it would in VBA, before the library has a part in it.
Const CompanionCalls = 9
Const StartFill = 6
Const NoFill = -4142
Const Up = -4162
Const KeptLine = "エラー: ラインを描画し、ライン履歴に記録しました。"

Dim sheet, history, pickerAwaited, kept, now, said, n, row, rows, pastLast

Sub NameLine(picker)
  pickerAwaited = False
  picker.Click "ONOFF"
  picker.Fill "EditeBox", "掘削" & row
  picker.Keys "+{ENTER}"
End Sub

' The three clicks on a row, as a user makes them. Call n of the library in click failing fails;
' pastLast tells whether that click made fewer calls.
Sub ClickLine(failing)
  Dim index, columns
  columns = Array("B", "C", "H")
  If Not pickerAwaited Then Workbench.OnWindow "TreeForm", "NameLine"
  pickerAwaited = True
  sheet.Range("B" & row).Interior.ColorIndex = StartFill
  pastLast = False
  For index = 1 To 3
    If index = failing Then Workbench.FailCall CompanionCalls + n
    Workbench.ClickCell columns(index - 1) & row
    If index = failing Then
      pastLast = Workbench.FailurePending
      Workbench.FailCall 0
    End If
  Next
End Sub

' The fills of the clicked cells, from the first up to the one given.
Function Fills(last)
  Dim columns, index
  columns = Array("B", "C", "H")
  Fills = ""
  For index = 1 To last
    Fills = Fills & sheet.Range(columns(index - 1) & row).Interior.ColorIndex & " "
  Next
End Function

Function ExpectedFills(last)
  ExpectedFills = Left(StartFill & " " & NoFill & " " & NoFill & " ", Len(Fills(last)))
End Function

' Each history row, with the text of its line's name. Also counts the rows and checks that the
' shapes on the sheet are exactly the lines and names that the rows give.
Function Record()
  Dim last, block, line, column, names, count, shown, index
  Record = ""
  If IsEmpty(history) Then Set history = HistoryOf(sheet)
  last = history.Cells(history.Rows.Count, 1).End(Up).Row
  rows = last - 1
  If rows = 0 Then Exit Function
  block = history.Range("A2:P" & last).Value
  ReDim names(2 * rows - 1)
  count = 0
  For index = 1 To rows
    line = ""
    For column = 1 To 16
      line = line & block(index, column) & ","
    Next
    names(count) = block(index, 1)
    count = count + 1
    If block(index, 12) <> "" Then
      names(count) = block(index, 12)
      count = count + 1
      line = line & sheet.Shapes(block(index, 12)).DrawingObject.Text
    End If
    Record = Record & line & "|"
  Next
  ReDim Preserve names(count - 1)
  shown = sheet.Shapes.Count
  Workbench.Expect sheet.Shapes.Range(names).Count & " " & shown, count & " " & count, _
                   "the shapes that the rows name, and those on the sheet, after call " & n
End Function

Sub ExpectSwitchedOn(what)
  Workbench.Assert Application.EnableEvents And Application.ScreenUpdating And _
                   Application.DisplayAlerts And Application.Interactive, "Excel is switched on " & what
End Sub

' A line drawn with no failure: its row and name follow the earlier ones, and its cells are as before.
Sub DrawCleanLine(what)
  ClickLine 0
  Workbench.Expect Workbench.Messages, "", "no message for the line " & what
  Workbench.Expect Fills(3), ExpectedFills(3), "the cells of the line " & what
  now = Record()
  Workbench.Assert InStr(now, kept) = 1 And InStr(now, ",掘削" & row & "|") = Len(now) - Len(",掘削" & row), _
                   "the line " & what & " and its name follow the earlier ones"
  kept = now
  row = row + 2
End Sub

' Two lines drawn with no failure, which every later run must keep.
Sub BeginSweep()
  StartWithOwnOptions
  Application.Run "Three_Point_Line"
  Set sheet = Application.ActiveSheet
  kept = ""
  row = 4
  n = 0
  DrawCleanLine "to begin with"
  DrawCleanLine "to begin with"
  Workbench.Expect rows, 2, "two lines to begin with"
End Sub

' Fails the calls of one click from the first given on, up to the last given or, when that is 0,
' until the click makes no such call. Leaves n at the call after the last one failed.
Sub SweepClick(click, firstCall, lastCall)
  n = firstCall - 1
  Do
    n = n + 1
    ClickLine click
    If pastLast Then Exit Do
    said = Workbench.Messages
    now = Record()
    Workbench.Assert InStr(now, kept) = 1, "every earlier line is kept when call " & n & " of click " & click & " fails"
    If click < 3 Then
      ' The refused click is not marked, and the later ones begin another line, which the user
      ' gives up by switching three-click input off and on.
      Workbench.Assert InStr(said, "エラー: ") = 1 And InStr(said, "|") = 0, _
                       "one reason when call " & n & " of click " & click & " fails: " & said
      Workbench.Expect Fills(click), ExpectedFills(click), "the cells up to click " & click & " after call " & n
      Application.Run "Three_Point_Line"
      Application.Run "Three_Point_Line"
      Workbench.Expect now, kept, "nothing drawn when call " & n & " of click " & click & " fails"
    Else
      ' Called off with nothing left, or a line that stands, which a failure after its row was
      ' written does not call off.
      Workbench.Assert said = "作業中止: エラーを検出しました" And now = kept Or _
                       Len(now) > Len(kept) And (said = "" Or InStr(said, KeptLine) = 1 And InStr(said, "|") = 0), _
                       "a line, or the reason why not, when call " & n & " of click 3 fails: " & said
    End If
    Workbench.Expect Fills(3), ExpectedFills(3), "the clicked cells after call " & n & " of click " & click
    ExpectSwitchedOn "after call " & n & " of click " & click & " failed"
    kept = now
    row = row + 2
    ' After every failure of the drawing itself, a clean line would double a long run: every tenth,
    ' and the run past its last call, show that one can be drawn.
    If click < 3 Or n Mod 10 = 0 Then DrawCleanLine "after call " & n & " of click " & click & " failed"
    If n = lastCall Then
      n = n + 1
      Exit Sub
    End If
  Loop
  ' The run that went past the last call drew its line as usual.
  Workbench.Expect Workbench.Messages, "", "no message when click " & click & " has no call " & n
  now = Record()
  Workbench.Assert InStr(now, kept) = 1 And InStr(now, ",掘削" & row & "|") = Len(now) - Len(",掘削" & row), _
                   "the line drawn when click " & click & " has no call " & n
  kept = now
  row = row + 2
  Workbench.Echo "click " & click & ": " & n - 1 & " calls"
  Workbench.Assert n > firstCall, "click " & click & " makes a call " & firstCall
End Sub
