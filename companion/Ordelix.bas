' The macros of Ordelix.xla, which pass Excel's events and menu commands on to Tarvelo.dll.
' Keep to the part of VBA that is also VBScript: the workbench runs this very file.
Option Explicit

Private Const SavePresetKey = "^l"
Private Const NoPresetChosen = -100
Private Const GreatestAngle = 45
Private Const NumberInput = 1

' The menus and the key are given back before Excel asks whether to save, and the user may then
' stay after all, or open another workbook. The next event takes them again.
Private MenusGivenBack
Private KeyGivenBack

Private Function AddInObject(ClassName)
    Set AddInObject = CreateObject("Tarvelo." & ClassName)
End Function

' ---- Opening and closing ----

Sub Ordelix_Start()
    ' The start-up builds the menus.
    AddInObject("RGMenuListSetting").ArrowListMenuSetting
    MenusGivenBack = False
    TakeKey
End Sub

' Excel is closing. A call that fails now is passed over: it must not keep the library's last call
' from being made, nor come up as a run-time error, with which the user could do nothing.
Sub Ordelix_Stop()
    On Error Resume Next
    AddInObject("Func").MOJI_FORM_CLOSE
    GiveMenusBack
    Application.OnKey SavePresetKey
    KeyGivenBack = True
    ' The library's last call gives back whatever menus are still taken, even during a command.
    AddInObject("RGMenuListSetting").Trovane_FIN
    MenusGivenBack = True
End Sub

' The same holds here, since Excel closes each workbook as it closes.
Sub Ordelix_BeforeClose(Book)
    On Error Resume Next
    AddInObject("Func").MOJI_FORM_CLOSE
    AddInObject("Func").Toolbar_Close CStr(Book.Name)
    GiveMenusBack
End Sub

Private Sub TakeKey()
    Application.OnKey SavePresetKey, "ライン属性保存"
    KeyGivenBack = False
End Sub

' The library does that only while one workbook is left, and if a command is under way, as soon as
' it is over.
Private Sub GiveMenusBack()
    If MenusGivenBack Then Exit Sub
    AddInObject("Func").ShortCut_Dele
    ' A count that cannot be read is asked for once more, or the next event would not take the menus
    ' again. Where it cannot be read at all, the library could not have read it either.
    On Error Resume Next
    MenusGivenBack = (Application.Workbooks.Count = 1)
    If Err.Number = 0 Then Exit Sub
    Err.Clear
    MenusGivenBack = (Application.Workbooks.Count = 1)
End Sub

Private Sub CarryOnWorking()
    If KeyGivenBack Then TakeKey
    If Not MenusGivenBack Then Exit Sub
    MenusGivenBack = False
    AddInObject("Func").ShortCut_Add
End Sub

' ---- Excel's events ----

Sub Ordelix_WorkbookEvent(EventName)
    CarryOnWorking
    AddInObject("Func").ChangeSheet CStr(EventName)
End Sub

' While three-click input is on, selecting one cell is a click. Dragging over several is not.
Sub Ordelix_SelectionChange(Sheet, Target)
    Dim Cell
    CarryOnWorking
    If Not AddInObject("RGBASE").U_LineGet() Then Exit Sub
    Set Cell = Application.ActiveCell
    If Target.Address <> Cell.MergeArea.Address Then Exit Sub
    AddInObject("MouseClick_ThreePoint").GetPoint Sheet.Name, Cell.Row, Cell.Column, Cell.Interior.ColorIndex
End Sub

' These two return True to cancel what Excel would do.
Function Ordelix_RightClick(Sheet, Target)
    CarryOnWorking
    Ordelix_RightClick = AddInObject("RGBASE").MouseGet()
    If AddInObject("RGBASE").MouseGet() Then
        AddInObject("MouseClick_RightClick").RightClick_Draw
    Else
        ' The right click has selected its cell, but was not meant as the start of a line.
        AddInObject("Func").Button_Create
        AddInObject("Func").ShortCut_ReNew
    End If
End Function

Function Ordelix_DoubleClick(Sheet, Target)
    Ordelix_DoubleClick = False
    If Not AddInObject("RGBASE").DClickPatternGet() Then Exit Function
    AddInObject("Func").HolidayHanten
    Ordelix_DoubleClick = True
End Function

' ---- The cell menu ----

Sub LatestLine()
    AddInObject("Toolbar_Style").DeleteLatestLine
End Sub

Sub Three_Point_Line()
    Dim Modes
    Set Modes = AddInObject("RGBASE")
    AddInObject("Func").Button_Create
    If Modes.U_LineGet() Then
        Modes.U_LineSave 0
    Else
        Modes.U_LineSave -1
        Modes.DClickPatternSave 0
        Modes.MouseSave 0
    End If
    AddInObject("Toolbar_Style").Base5
    AddInObject("Toolbar_Style").Base6
End Sub

Sub 文字入力()
    AddInObject("Func").mojiinput_to_Cell
End Sub

Sub ライン属性保存()
    AddInObject("One_Click").SaveProperty
End Sub

Sub ライン属性変更()
    Dim Position
    Position = AddInObject("Toolbar_Style").LineZokusei_CHG()
    If Position = NoPresetChosen Then Exit Sub
    AddInObject("One_Click").LoadProperty Position - 1
    AddInObject("RGBASE").ZokuseiIndexSave Position - 1
    AddInObject("RGBASE").ChangeZokuseiSave 0
    AddInObject("Toolbar_Style").ToolBarNow
End Sub

Sub DClick()
    AddInObject("Func").DClick
End Sub

Sub Ctrl_E()
    AddInObject("Func").NetWork_form
End Sub

Sub HelpFile()
    AddInObject("Func").HelpFile
End Sub

Sub MenuShow()
    AddInObject("Func").MenuShow
End Sub

' ---- The options in the cell menu ----

Sub CHG_Jisen()
    ChooseLineStyle 0
End Sub

Sub CHG_Tensen()
    ChooseLineStyle 1
End Sub

Sub CHG_Itten()
    ChooseLineStyle 2
End Sub

Sub CHG_Niten()
    ChooseLineStyle 3
End Sub

Sub CHG_Ippnsen()
    ChooseLineForm 0, 1.5
End Sub

Sub CHG_Nihonsen()
    ChooseLineForm 1, 3
End Sub

Sub CHG_SinCurve()
    ChooseLineForm 2, 1.5
End Sub

Sub CHG_ZiZuZaGu()
    ChooseLineForm 3, 1.5
End Sub

Sub CHG_Holi_DBC()
    AddInObject("RGBASE").Holi_ACTcell_low
End Sub

Sub LayerInZokuseiYESNO()
    AddInObject("RGLINE").LayerInZokuse_Setting
End Sub

Sub CommandBarComboBox_Of_Color()
    AddInObject("Toolbar_Style").Font_Color_Setting
End Sub

Sub 角度変更()
    Dim Options, LeftAngle, RightAngle
    Set Options = AddInObject("RGLINE")
    LeftAngle = AskAngle("左", Options.StartPonit_KakudoGet())
    If IsEmpty(LeftAngle) Then Exit Sub
    RightAngle = AskAngle("右", Options.FinishPonit_KakudoGet())
    If IsEmpty(RightAngle) Then Exit Sub
    Options.StartPonit_KakudoSave CSng(LeftAngle)
    Options.FinishPonit_KakudoSave CSng(RightAngle)
    AddInObject("Toolbar_Style").Line2
    AddInObject("Toolbar_Style").Line3
End Sub

' The menu of a sheet tab runs this one too.
Sub Change_ActiveSheetName()
    AddInObject("Func").Change_ASN
End Sub

Private Sub ChooseLineStyle(StyleNumber)
    AddInObject("RGLINE").LineStyleLineSave CLng(StyleNumber)
    ShowAsChangedByHand
End Sub

Private Sub ChooseLineForm(FormNumber, Weight)
    AddInObject("RGLINE").LineWeightSave CSng(Weight)
    AddInObject("RGLINE").LineNumLineSave CLng(FormNumber)
    ShowAsChangedByHand
End Sub

Private Sub ShowAsChangedByHand()
    AddInObject("RGBASE").ChangeZokuseiSave -1
    AddInObject("Toolbar_Style").ToolBarNow
End Sub

' Asks until the angle is in range. Empty when the user cancels.
Private Function AskAngle(Side, Current)
    Dim Prompt, Answer
    Prompt = Side & "垂直部の角度を 0°～" & GreatestAngle & "°で入力して下さい。"
    Do
        Answer = Application.InputBox(Prompt, "垂直部の角度変更", Current, , , , , NumberInput)
        If VarType(Answer) = vbBoolean Then Exit Function
    Loop Until Answer >= 0 And Answer <= GreatestAngle
    AskAngle = Answer
End Function

' ---- The shape menu ----

Sub ReDraw()
    AddInObject("Func").AI_SAISAKUZU
End Sub

Sub ReKouteiName()
    AddInObject("Func").KouteiMeishoTEIGI
End Sub

Sub Chg_Layer()
    AddInObject("Func").Change_Layer
End Sub

Sub JitudouYES()
    AddInObject("Toolbar_Style").JitudouYES
End Sub

Sub JitudouNO()
    AddInObject("Toolbar_Style").JitudouNO
End Sub

Sub OrvaniSakuzu()
    AddInObject("Func").OrvaniSakuzu
End Sub

Sub Koutei_Hani()
    AddInObject("Func").Kouteihyo_Hani_Setting
End Sub
