' Fails with: script_error.vbs:3: error 1004
Application.Cells(1, 1).Value = "There is no row 0."
Application.Cells(0, 1).Value = 1
