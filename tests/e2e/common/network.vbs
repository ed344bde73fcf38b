' A network of six lines named A to F, with a branch and a ring, whose names stand in the lines'
' start cells. Needs the globals sheet and history.

' Draws the network with its top row at top + 1; each name ends in top.
Sub DrawNetwork(top)
  Dim line, row
  ' Start row and column, bend row, end row and column. B to E make a ring.
  For Each line In Array(Array("A", 3, 3, 3, 3, 6), Array("B", 3, 6, 1, 1, 12), _
                         Array("C", 1, 12, 1, 3, 17), Array("D", 3, 6, 5, 5, 12), _
                         Array("E", 5, 12, 5, 3, 17), Array("F", 5, 12, 7, 7, 19))
    DrawLine top + line(1), line(2), top + line(3), top + line(4), line(5)
    Set history = HistoryOf(sheet)
    row = history.UsedRange.Rows.Count
    sheet.Cells(history.Cells(row, 2).Value, history.Cells(row, 3).Value).Value = line(0) & top
  Next
End Sub

' The history row of the line whose name is in its start cell.
Function RowOf(name)
  For RowOf = 2 To history.UsedRange.Rows.Count
    If sheet.Cells(history.Cells(RowOf, 2).Value, history.Cells(RowOf, 3).Value).Value = name Then Exit Function
  Next
  Workbench.Fail "no line is named " & name
End Function

' The first and last column of that line.
Function ColumnsOf(name)
  ColumnsOf = history.Cells(RowOf(name), 5).Value & "-" & history.Cells(RowOf(name), 8).Value
End Function
