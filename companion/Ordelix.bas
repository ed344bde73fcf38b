' The macros of Ordelix.xla, which pass Excel's events and menu commands on to Tarvelo.dll.
' Keep to the part of VBA that is also VBScript: the workbench runs this very file.
Option Explicit

Private Function AddInObject(ClassName)
    Set AddInObject = CreateObject("Tarvelo." & ClassName)
End Function

Sub Ordelix_Start()
    AddInObject("RGMenuListSetting").ArrowListMenuSetting
End Sub

Sub Ordelix_Stop()
    AddInObject("RGMenuListSetting").Trovane_FIN
End Sub

Sub Ordelix_WorkbookEvent(EventName)
    AddInObject("Func").ChangeSheet CStr(EventName)
End Sub

Sub Ordelix_BeforeClose(Book)
    AddInObject("Func").Toolbar_Close Book.Name
    AddInObject("Func").ShortCut_Dele
End Sub

' While three-click input is on, selecting one cell is a click. Dragging over several is not.
Sub Ordelix_SelectionChange(Sheet, Target)
    Dim Cell
    If Not AddInObject("RGBASE").U_LineGet() Then Exit Sub
    Set Cell = Application.ActiveCell
    If Target.Address <> Cell.MergeArea.Address Then Exit Sub
    AddInObject("MouseClick_ThreePoint").GetPoint Sheet.Name, Cell.Row, Cell.Column, Cell.Interior.ColorIndex
End Sub

' These two return True to cancel what Excel would do.
Function Ordelix_RightClick(Sheet, Target)
    Ordelix_RightClick = False
    If Not AddInObject("RGBASE").MouseGet() Then Exit Function
    AddInObject("MouseClick_RightClick").RightClick_Draw
    Ordelix_RightClick = True
End Function

Function Ordelix_DoubleClick(Sheet, Target)
    Ordelix_DoubleClick = False
    If Not AddInObject("RGBASE").DClickPatternGet() Then Exit Function
    AddInObject("Func").HolidayHanten
    Ordelix_DoubleClick = True
End Function
