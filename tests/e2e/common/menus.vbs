' What the context menus hold: how many of the add-in's entries, and every entry.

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

' Every entry of the three menus, with its caption, macro and group line.
Function MenusNow()
  Dim name, entries, at
  For Each name In Array("Cell", "Shapes", "Ply")
    Set entries = Application.CommandBars(name).Controls
    MenusNow = MenusNow & name & ":"
    For at = 1 To entries.Count
      MenusNow = MenusNow & entries.Item(at).Caption & "," & entries.Item(at).OnAction & "," & _
                 entries.Item(at).BeginGroup & ";"
    Next
  Next
End Function
