' Draws a flat and a falling line with joints and checks their nodes and joints by position: a line
' starts at the left edge of its start cell, on the bottom edge of its row, and runs to the joint
' circles around its ends.
Option Explicit
Workbench.Include "common/drawing.vbs"

Const msoFreeform = 5
Const msoShapeOval = 9
Const JointRadius = 3

Dim sheet, history

Sub ExpectNear(actual, expected, what)
  Workbench.Assert Abs(actual - expected) < 0.01, what & ": " & actual & " is not " & expected
End Sub

' The shapes of the line last drawn: its stroke, its start joint and its end joint.
Function PartsOfLastLine()
  Dim group, item, stroke, startJoint, endJoint
  Set group = sheet.Shapes(history.Cells(history.UsedRange.Rows.Count, 1).Value)
  For Each item In group.GroupItems
    If item.Type = msoFreeform Then
      Set stroke = item
    Else
      Workbench.Expect item.AutoShapeType, msoShapeOval, "a joint"
      Workbench.Assert IsEmpty(endJoint), "two joints"
      If IsEmpty(startJoint) Then Set startJoint = item Else Set endJoint = item
    End If
  Next
  Workbench.Assert Not IsEmpty(stroke) And Not IsEmpty(endJoint), "a stroke and two joints"
  PartsOfLastLine = Array(stroke, startJoint, endJoint)
End Function

Sub ExpectNode(stroke, index, x, y, what)
  Dim points
  points = stroke.Nodes.Item(index).Points
  ExpectNear points(1, 1), x, what & " x"
  ExpectNear points(1, 2), y, what & " y"
End Sub

Sub ExpectJoint(joint, x, y, what)
  ExpectNear joint.Left, x - JointRadius, what & " left"
  ExpectNear joint.Top, y - JointRadius, what & " top"
  ExpectNear joint.Width, 2 * JointRadius, what & " width"
End Sub

' The left edge of a cell, and the bottom edge of its row.
Function CornerX(row, column)
  CornerX = sheet.Cells(row, column).Left
End Function

Function CornerY(row, column)
  CornerY = sheet.Cells(row + 1, column).Top
End Function

Dim parts, x1, y1, x2, y2, angle
Set sheet = Application.ActiveSheet
sheet.Range("A1:Z30").ColumnWidth = 3
SetOptions "JOINT", Array("StartJoint", -1, "EndJoint", -1, "JointSize", 2 * JointRadius, _
                          "StartHalfJoint", 0, "EndHalfJoint", 0)
SetOptions "LINE", Array("LineNumLine", 0, "Line_Yohaku", 0, "LineWeight", 1)
StartQuietly

DrawLine 5, 3, 5, 5, 8
Set history = HistoryOf(sheet)
parts = PartsOfLastLine()
x1 = CornerX(5, 3)
y1 = CornerY(5, 3)
x2 = CornerX(5, 8)
Workbench.Expect parts(0).Nodes.Count, 2, "a flat line's nodes"
ExpectNode parts(0), 1, x1 + JointRadius, y1, "the flat line's start"
ExpectNode parts(0), 2, x2 - JointRadius, y1, "the flat line's end"
ExpectJoint parts(1), x1, y1, "the flat line's start joint"
ExpectJoint parts(2), x2, y1, "the flat line's end joint"

' A bend between the two ends makes one straight line from start to end.
DrawLine 10, 3, 12, 14, 9
parts = PartsOfLastLine()
x1 = CornerX(10, 3)
y1 = CornerY(10, 3)
x2 = CornerX(14, 9)
y2 = CornerY(14, 9)
angle = Atn((x2 - x1) / (y2 - y1))
Workbench.Expect parts(0).Nodes.Count, 2, "a falling line's nodes"
ExpectNode parts(0), 1, x1 + JointRadius * Sin(angle), y1 + JointRadius * Cos(angle), "the falling line's start"
ExpectNode parts(0), 2, x2 - JointRadius * Sin(angle), y2 - JointRadius * Cos(angle), "the falling line's end"
ExpectJoint parts(1), x1, y1, "the falling line's start joint"
ExpectJoint parts(2), x2, y2, "the falling line's end joint"
Workbench.Expect Workbench.Messages, ""
