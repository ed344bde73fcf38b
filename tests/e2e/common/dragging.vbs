' For scripts that move the toolbars about.

' Drags a window by one of its controls in every direction, as a person would, and checks that it
' follows and that its place is stored in twips. It must stand clear of the screen's edges.
Sub DragEveryWay(window, control, x, y, keyX, keyY)
  Dim moves, index, fromLeft, fromTop, moved, what
  moves = Array(40, 0, -40, 0, 0, 30, 0, -30, 25, 25, -25, -25, 30, -20, -30, 20)
  For index = 0 To UBound(moves) Step 2
    fromLeft = window.Left
    fromTop = window.Top
    what = "dragged by " & control & " " & moves(index) & "," & moves(index + 1)
    window.Drag control, moves(index), moves(index + 1), x, y
    moved = window.Left - fromLeft & "," & window.Top - fromTop
    Workbench.Expect moved, moves(index) & "," & moves(index + 1), what
    Workbench.Expect StoredOption("BASE", keyX) & "," & StoredOption("BASE", keyY), _
                     (window.Left * 15) & "," & (window.Top * 15), "the place stored when " & what
  Next
End Sub
