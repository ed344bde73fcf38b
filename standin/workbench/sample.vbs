' The schedule that scripts/run.sh shows.
Option Explicit
Dim sheet, column, task, from, till
Set sheet = Application.ActiveSheet

sheet.Range("A1").Value = "工程表"
sheet.Range("A1").Font.Size = 16
sheet.Range("B1:V1").ColumnWidth = 3
sheet.Range("A1:A6").RowHeight = 30
sheet.Range("B2:V2").HorizontalAlignment = -4108
For column = 2 To 22
  sheet.Cells(2, column).Value = column - 1
  If column Mod 7 = 1 Then
    sheet.Range(sheet.Cells(2, column), sheet.Cells(6, column)).Interior.Color = RGB(255, 221, 221)
  End If
Next
sheet.Range("A2:V6").Borders.LineStyle = 1

For Each task In Array(Array("仮設", 3, 2, 6), Array("土工", 4, 6, 11), Array("基礎", 5, 11, 17), _
                       Array("躯体", 6, 17, 22))
  sheet.Cells(task(1), 1).Value = task(0)
  Set from = sheet.Cells(task(1), task(2))
  Set till = sheet.Cells(task(1), task(3))
  With sheet.Shapes.AddLine(from.Left, from.Top + 15, till.Left, till.Top + 15).Line
    .Weight = 2
    .ForeColor.RGB = RGB(0, 80, 160)
    .EndArrowheadStyle = 2
  End With
Next
