' How many of the add-in's entries the context menus hold.

Const NoneLeft = "0 0 False"
Const AllThere = "10 6 True"

' The add-in's entries in the cell and shape menus, and whether the tab menu renames charts.
Function OursInMenus()
  OursInMenus = OwnEntries("Cell") & " " & OwnEntries("Shapes") & " " & _
                (Application.CommandBars("Ply").Controls(3).OnAction <> "")
End Function

Function OwnEntries(name)
  Dim entries, at
  Set entries = Application.CommandBars(name).Controls
  OwnEntries = 0
  For at = 1 To entries.Count
    If Not entries.Item(at).BuiltIn Then OwnEntries = OwnEntries + 1
  Next
End Function
