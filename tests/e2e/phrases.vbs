' Names a drawn line with the picker, changes that name, and writes a typed phrase into a text box,
' working every dialog of the text tools on the way.
Option Explicit
Workbench.Include "common/drawing.vbs"

Dim func, sheet, label

Sub ChoosePhrase(picker)
  Workbench.Assert picker.Enabled("作図取止"), "a new line can be withdrawn"
  picker.Click "全て展開"
  picker.Choose "TreeView1", "鉄骨工事"
  Workbench.Expect picker.Text("ListdataCount"), "データ数 : 3"
  Workbench.OnWindow "InteractiveForm", "AnswerPrompts"
  picker.DoubleClickItem "ListBox1", 2
End Sub

Sub AnswerPrompts(dialog)
  dialog.TypeText "3"
  dialog.Keys "{ENTER}"
  dialog.TypeText "12"
  dialog.Keys "{ENTER}"
  Workbench.Expect dialog.Focus, "Command1"
  dialog.Click "OK"
End Sub

Sub RenameLine(dialog)
  Workbench.Expect dialog.Text("Text1"), "<色黒>第3節 鉄骨建方<BR>12ピース"
  dialog.Fill "Text1", "<色赤>建方"
  dialog.Click "改行タグ挿入"
  dialog.TypeText "完了"
  dialog.Keys "+{ENTER}"
End Sub

Sub EditPhrases(picker)
  Workbench.Answer "データ変更", "OK", "鉄骨"
  picker.RightClickItem "TreeView1", "鉄骨工事"
  picker.Choose "ListBox1", 0
  picker.StepDown "ListUpDown"
  Workbench.Expect picker.Value("ListBox1"), 1
  Workbench.OnWindow "Moji_TO_TEXTBOX", "ChooseLook"
  picker.Click "書式設定"
End Sub

Sub ChooseLook(dialog)
  dialog.Fill "Offset_Value_BOX", "6"
  dialog.Keys "{ENTER}"
  Workbench.Expect dialog.Focus, "Font_SIZE_TEXTBOX"
  dialog.Fill "Font_SIZE_TEXTBOX", "16"
  dialog.Choose "WAKU_HONSU", "2本線"
  dialog.Click "太字"
  Workbench.OnWindow "TreeForm", "TypePhrase"
  dialog.Click "OK"
End Sub

Sub TypePhrase(picker)
  picker.Click "ONOFF"
  picker.Choose "TreeView1", "型枠工事"
  picker.Choose "ListBox1", "型枠解体"
  Workbench.Expect picker.Text("EditeBox"), "型枠工事型枠解体"
  picker.Fill "EditeBox", "=検査"
  picker.Keys "+{ENTER}"
End Sub

Function NewestShape()
  Set NewestShape = sheet.Shapes.Item(sheet.Shapes.Count)
End Function

Sub NameNewLine()
  Dim input, column
  Set input = CreateObject("Tarvelo.MouseClick_ThreePoint")
  Application.EnableEvents = False
  Workbench.OnWindow "TreeForm", "ChoosePhrase"
  For Each column In Array(2, 3, 6)
    sheet.Cells(8, column).Select
    input.GetPoint sheet.Name, 8, column, -4142
  Next
  Set label = NewestShape()
  Workbench.Expect label.DrawingObject.Characters.Text, "第3節 鉄骨建方" & vbLf & "12ピース"
End Sub

StartWithOwnOptions
Set func = CreateObject("Tarvelo.Func")
Set sheet = Application.ActiveSheet
NameNewLine

sheet.Shapes.Item(1).Select
Workbench.OnWindow "Dialog1", "RenameLine"
func.KouteiMeishoTEIGI
Workbench.Expect label.DrawingObject.Characters.Text, "建方" & vbLf & "完了"

sheet.Range("C12").Select
Workbench.OnWindow "TreeForm", "EditPhrases"
func.mojiinput_to_Cell
Set label = NewestShape()
Workbench.Expect label.DrawingObject.Characters.Text, "=検査"
Workbench.Expect label.DrawingObject.Font.Size, 16
Workbench.Assert Application.Interactive, "Excel takes input again"

Sub ExpectEdits(picker)
  picker.Click "全て展開"
  picker.Choose "TreeView1", "鉄骨"
  Workbench.Assert InStr(picker.Items("ListBox1"), "鉄骨建直し|鉄骨建方|") = 1, "the order was kept"
  picker.Click "無記入"
End Sub

func.MOJI_FORM_CLOSE
Workbench.OnWindow "TreeForm", "ExpectEdits"
func.Show_Advanced_Input_form
