' The library stays loaded once it has started, and a form lets go of what it has taken from Excel.
Workbench.Include "common/drawing.vbs"

Sub Leave(dialog)
  dialog.Click "OK"
End Sub

Sub OpenAndClose()
  Workbench.OnWindow "LayerForm", "Leave"
  CreateObject("Tarvelo.Func").Layer_Show
End Sub

Set func = CreateObject("Tarvelo.Func")
Workbench.Expect Workbench.LibraryMayUnload, False, "with an instance"
Set func = Nothing
' Wine's script engine keeps the class factory that it has asked for, and so keeps the library.
Workbench.Expect Workbench.LibraryMayUnload, False, "with a class factory out"

' Not through the companion, whose own instances would keep the library.
SetOption "BASE", "fMida", 1
CreateObject("Tarvelo.RGMenuListSetting").ArrowListMenuSetting
Workbench.Expect Workbench.LibraryMayUnload, False, "after the start-up"

SetOption "BASE", "ListInput", 0
Set input = CreateObject("Tarvelo.MouseClick_ThreePoint")
For Each column In Array(2, 3, 6)
  input.GetPoint Application.ActiveSheet.Name, 8, column, -4142
Next

OpenAndClose
held = Workbench.HeldObjects
windows = Workbench.Windows
For turn = 1 To 10
  OpenAndClose
Next
Workbench.Expect Workbench.HeldObjects, held, "objects held"
Workbench.Expect Workbench.Windows, windows
