' Three clicks draw lines on Excel 97 and 2003, which have other shapes and a smaller sheet.
' On Excel 8 11
Option Explicit
Workbench.Include "common/drawing.vbs"

Dim sheet, history, entries, excel97, group, stroke, startJoint, endJoint, wave, x1, x2, y, row, column, cells

Set sheet = Application.ActiveSheet
excel97 = Application.Version = "8.0"
Workbench.Expect sheet.Rows.Count & "x" & sheet.Columns.Count, "65536x256", "the sheet"
StartQuietly
SetOptions "JOINT", Array("JointSize", 12, "StartHalfJoint", 1, "Arrow", 1)
SetOptions "BASE", Array("ArrowStartHeadStyle", 1, "ArrowEndHeadStyle", 2, "TBOX_Offset_Value", 8)
SetOption "LINE", "LineStyleLine", 1

' The start-up adds its entries to the menus that this version has.
Workbench.RightClickTab "Sheet1"
entries = Workbench.MenuEntries
Workbench.Assert InStr(entries, "作業グループ解除|") > 0 And InStr(entries, "この工程表のシート名を変更") > 0, _
                 "the sheet tab's menu: " & entries

' A dotted flat line: a straight line shape with square dots, a half joint of the older block arc.
Workbench.ClickCell "C10"
Workbench.ClickCell "D10"
Workbench.ClickCell "L10"
Set history = HistoryOf(sheet)
Set group = sheet.Shapes(history.Cells(2, 1).Value)
Set stroke = group.GroupItems(1)
Set startJoint = group.GroupItems(2)
Set endJoint = group.GroupItems(3)
x1 = sheet.Range("C10").Left
x2 = sheet.Range("L10").Left
y = sheet.Range("C11").Top
Workbench.Expect stroke.Type, 9, "a straight line shape"
Workbench.Expect stroke.Left & " " & stroke.Top & " " & stroke.Width & " " & stroke.Height, _
                 x1 + 6 & " " & y & " " & x2 - x1 - 12 & " 0", "from joint to joint"
Workbench.Expect stroke.Line.DashStyle, 2, "square dots"
Workbench.Expect stroke.Line.BeginArrowheadStyle & " " & stroke.Line.EndArrowheadStyle, "2 3"
Workbench.Expect startJoint.Adjustments.Count & " " & startJoint.Adjustments(2), "2 0", "a solid half disc"
Workbench.Expect startJoint.Rotation & " " & startJoint.Left & " " & startJoint.Top, _
                 "90 " & x1 - 6 & " " & y - 6, "the half joint"
Workbench.Expect endJoint.Type & " " & endJoint.Left, "1 " & x2 - 6, "the end joint"

' Row, column: the anchor; start row, column; bend row; end row, column; bend column; working days;
' text box, label point; layer and reversal.
cells = ""
For column = 2 To 16
  If column <> 9 Then cells = cells & history.Cells(2, column).Value & ","
Next
Workbench.Expect cells, "10,7,10,3,10,10,12,4,10,," & (x1 + x2) / 2 & "," & y - 8 & ",画層1,0,", "the history row"
Workbench.Assert InStr(history.Cells(2, 9).Value, "0,0,0,0,1,1,0,12,1.5,1,0,") = 1, "the attributes"

' A sine line: Excel 97 gives a straight wave no arrowheads.
SetOption "LINE", "LineStyleLine", 0
SetOption "JOINT", "StartHalfJoint", 0
SetOption "LINE", "LineNumLine", 2
Workbench.ClickCell "E14"
Workbench.ClickCell "F14"
Workbench.ClickCell "L14"
Set wave = sheet.Shapes(history.Cells(3, 1).Value).GroupItems(1)
Workbench.Assert wave.Nodes.Count > 2, "the wave has its nodes"
Workbench.Expect wave.Line.BeginArrowheadStyle & " " & wave.Line.EndArrowheadStyle, _
                 IIf(excel97, "1 1", "2 3"), "the wave's arrowheads"
Workbench.Expect history.Cells(3, 8).Value & " " & history.Cells(3, 11).Value, "12 8"

' The last row of the smaller sheet cannot be clicked.
Workbench.ClickCell "C65534"
Workbench.ClickCell "D65535"
Workbench.ClickCell "H65536"
Workbench.Expect Workbench.Messages, "エラー: 最下行まで選ばないで下さい。"
Workbench.Expect sheet.Shapes.Count & " " & history.Cells(4, 1).Value, "2 ", "nothing more is drawn"
Workbench.Expect sheet.Range("C65534").Interior.ColorIndex & " " & sheet.Range("D65535").Interior.ColorIndex, _
                 "-4142 -4142", "the clicked cells"
Workbench.Assert Application.EnableEvents And Application.ScreenUpdating, "Excel is switched on"

Function IIf(condition, yes, no)
  If condition Then IIf = yes Else IIf = no
End Function
