' Draws the eleven forms in the four kinds of line, then works the mouse to draw and delete.
Option Explicit
Workbench.Include "common/drawing.vbs"

Dim sheet, history, forms, form, kind, index, top, column
Set sheet = Application.ActiveSheet
sheet.Range("A1:CZ40").ColumnWidth = 2
sheet.Range("A1:CZ40").RowHeight = 15
For column = 3 To 96 Step 3
  sheet.Range(sheet.Cells(1, column), sheet.Cells(30, column)).Interior.ColorIndex = 38
Next
StartQuietly

' The rows of the start, the bend and the end, and the width.
forms = Array("2,2,2,7", "4,2,0,0", "0,2,4,0", "0,2,4,7", "4,2,0,7", "4,0,0,7", "0,4,4,7", _
              "0,0,4,7", "4,4,0,7", "4,0,4,7", "0,4,0,7")
SetOption "JOINT", "Arrow", 1
SetOption "LINE", "Kakudo", 25
SetOption "LINE", "FinishKakudo", 25
SetOption "LINE", "CornerSize", 20
For kind = 0 To 3
  SetOption "LINE", "LineNumLine", kind
  SetOption "LINE", "LineWeight", 1.5 - 1.5 * (kind = 1)
  SetOption "LINE", "SinHikidasiSen", 3 - kind
  SetOption "JOINT", "StartHalfJoint", kind Mod 2
  top = 2 + 7 * kind
  column = 2
  For index = 0 To 10
    form = Split(forms(index), ",")
    DrawLine top + form(0), column, top + form(1), top + form(2), column + form(3)
    column = column + form(3) + 3
  Next
Next

Set history = HistoryOf(sheet)
Workbench.Expect sheet.Shapes.Count, 44, "lines in the gallery"
Workbench.Expect history.Cells(2, 11).Value, 6, "working days of the flat line"
Workbench.Expect sheet.Cells(4, 2).Interior.ColorIndex, -4142, "fill of a clicked cell"

SetOption "LINE", "LineNumLine", 0
Workbench.ClickCell "J34"
Workbench.ClickCell "F32"
Workbench.ClickCell "B34"
Workbench.Expect history.Cells(46, 5).Value, 2, "start column of the clicked line"
Workbench.Expect history.Cells(46, 16).Value, 1, "it runs from right to left"

CreateObject("Tarvelo.RGBASE").U_LineSave 0
CreateObject("Tarvelo.RGBASE").MouseSave -1
Workbench.DragCells "M32", "T34"
Workbench.RightClickCell "N33"
Workbench.Expect history.Cells(47, 8).Value, 21, "end column of the right-clicked line"

CreateObject("Tarvelo.Toolbar_Style").DeleteLatestLine
Workbench.Expect sheet.Shapes.Count, 45, "lines after deleting one"
Workbench.Expect history.Cells(47, 1).Value, "", "its row"
Workbench.Expect Workbench.Messages, ""
Workbench.Assert Application.EnableEvents And Application.ScreenUpdating, "Excel is switched on"
