' What a script fills and draws through Application shows in the picture of the sheet.
Option Explicit
Dim sheet, index, item, shape, names
Set sheet = Application.ActiveSheet
sheet.Cells.ColumnWidth = 6
sheet.Cells.RowHeight = 24

Sub ExpectColor(x, y, color, what)
  Workbench.Expect Hex(Workbench.ColorAt(x, y)), Hex(color), what
End Sub

Function Heading(address, text)
  Set Heading = sheet.Range(address)
  Heading.Merge
  Heading.Value = text
  Heading.Interior.Color = RGB(221, 235, 247)
End Function

index = 1
For Each item In Array(1, -4126, -4125, -4124, 17, 18, -4128, -4166, -4121, -4162, 9, 10, 11, 12, 13, 14, 15, 16)
  index = index + 1
  With sheet.Cells(2, index).Interior
    .Color = vbYellow
    .Pattern = item
    .PatternColor = vbRed
  End With
Next
ExpectColor sheet.Range("B2").Left + 9, 33, vbYellow, "solid fill"
Workbench.Assert Workbench.ColorAt(sheet.Range("H2").Left + 9, 33) <> _
                 Workbench.ColorAt(sheet.Range("H2").Left + 9, 34.5), "stripes alternate"

index = 0
For Each item In Array(Array(1, 1), Array(1, 2), Array(1, -4138), Array(1, 4), Array(-4115, 2), _
                       Array(-4118, 2), Array(4, 2), Array(5, -4138), Array(-4119, 4))
  index = index + 2
  For Each names In Array(7, 8, 9, 10)
    sheet.Cells(4, index).Borders(names).LineStyle = item(0)
    sheet.Cells(4, index).Borders(names).Weight = item(1)
  Next
Next
ExpectColor sheet.Range("H4").Left + 9, 72, vbBlack, "thick border"

sheet.Range("B6").Value = "隣の空いたセルにはみ出す文字"
sheet.Range("B6").Characters(1, 5).Font.Color = vbRed
sheet.Range("B7").Value = "隣で切れる文字"
sheet.Range("C7").Value = 1234
Heading("I6:K7", "結合して中央").HorizontalAlignment = -4108
Heading("M6:N7", "折り返して全体を表示").WrapText = True
Heading("P6:Q6", "縮小して全体を表示").ShrinkToFit = True
Heading("P7:Q7", "均等割付").HorizontalAlignment = -4117
Heading("S4:S9", "縦書きのシート").Orientation = -4166

For index = 1 To 6
  With sheet.Shapes.AddLine(40, 180 + 20 * index, 200, 180 + 20 * index).Line
    .Weight = 2
    .DashStyle = index
    .EndArrowheadStyle = index
  End With
  With sheet.Shapes.AddLine(220, 180 + 20 * index, 300, 190 + 20 * index).Line
    .Weight = 6
    .Style = (index - 1) Mod 5 + 1
    .ForeColor.RGB = vbBlue
  End With
Next
ExpectColor 100, 199.5, vbBlack, "line"

With sheet.Shapes.BuildFreeform(0, 340, 210)
  .AddNodes 0, 0, 400, 210
  .AddNodes 0, 0, 400, 290
  .AddNodes 0, 0, 460, 290
  Set shape = .ConvertToShape
End With
shape.Fill.Visible = False
shape.Line.Weight = 3
shape.Line.EndArrowheadStyle = 2
names = Array(shape.Name, sheet.Shapes.AddShape(9, 332, 202, 16, 16).Name)
sheet.Shapes.Range(names).Group.Line.ForeColor.RGB = vbRed
ExpectColor 399.5, 250, vbRed, "freeform in a group"

Set shape = sheet.Shapes.AddShape(20, 480, 200, 60, 60)
shape.Adjustments.Item(3) = 30
shape.Rotation = 90
shape.Fill.ForeColor.RGB = vbGreen
ExpectColor 525, 230, vbGreen, "turned half disc"
ExpectColor 495, 230, vbWhite, "its missing half"

Set shape = sheet.Shapes.AddShape(1, 570, 280, 40, 30)
shape.Fill.ForeColor.RGB = vbBlue
shape.Visible = False
ExpectColor 585, 295, vbWhite, "hidden shape"

Set shape = sheet.Shapes.AddTextbox(1, 570, 210, 90, 40)
shape.TextFrame.Characters.Text = "基礎工事" & vbLf & "テキストボックス"
shape.TextFrame.AutoSize = True
shape.Fill.ForeColor.RGB = RGB(255, 242, 204)
shape.Shadow.Visible = True

Workbench.SaveSheet "workbench_painting.png", "", 1.5
