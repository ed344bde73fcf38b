' The dialogs behind the toolbar and the settings form, the administrator's report and the reset.
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/access_code.vbs"

Function Stored(key)
  Stored = CreateObject("WScript.Shell").RegRead( _
      "HKCU\Software\VB and VBA Program Settings\vantorel2000\" & key)
End Function

Sub ChooseArrowhead(form)
  Workbench.Expect form.Items("SSTab"), "ライン設定"
  form.Choose "始点形状", "ひし形"
  form.Click "OK"
End Sub

Sub ChooseDiagonal(dialog)
  dialog.Click "対角線"
  dialog.Click "OK"
End Sub

Sub SetWave(dialog)
  dialog.Fill "YamanoTakasa", "12"
  dialog.Keys "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"
End Sub

Sub EditPreset(form)
  form.Choose "SSTab", "ライン属性編集"
  form.Choose "ListBox2", 0
  form.StepDown "SB"
  Workbench.OnWindow "Zksi_CHG", "AddShadow"
  form.DoubleClickItem "ListBox2", 1
End Sub

Sub AddShadow(editor)
  editor.Fill "F1", "影付き"
  editor.Choose "SSTab1", 2
  If Not editor.Value("F50") Then editor.Click "F50"
  Workbench.OnWindow "ShadowSetting", "ChooseShadow"
  editor.Click "影を変更する"
  Workbench.OnWindow "NetWork", "OpenRuledLines"
  editor.Click "保存して終了"
End Sub

Sub ChooseShadow(dialog)
  dialog.Click "Option6"
  dialog.Click "OK"
End Sub

' A message that the field brings up must not leave the clicked button down.
Sub OpenRuledLines(form)
  Workbench.Expect form.Text("ListBox2"), "影付き"
  form.Choose "SSTab", "ｼｰﾄ作成"
  form.Fill "分割数", "200"
  form.Click "Command3"
  Workbench.Expect form.Text("列数"), "81"
  Workbench.OnWindow "Keisen", "ChooseDoubleFrame"
  form.Click "罫線設定"
End Sub

Sub ChooseDoubleFrame(dialog)
  dialog.Choose "Combo1", "Double"
  Workbench.OnWindow "NetWork", "PressOk"
  dialog.Click "OK"
End Sub

Sub PressOk(form)
  form.Click "OK"
End Sub

Sub ResetAll(form)
  form.Choose "SSTab", "ﾊﾞｰｼﾞｮﾝ情報"
  Workbench.Answer "初期化処理", "はい*"
  form.Click "各設定値を初期値に戻す"
End Sub

StartQuietly
Set toolbar = Workbench.Window("ToolBarForm1")

Workbench.OnWindow "NetWork", "ChooseArrowhead"
toolbar.Click "Check7"
Workbench.Expect Stored("BASE\ArrowStartHeadStyle"), "5"
Workbench.OnWindow "K_D_Line_Form", "ChooseDiagonal"
toolbar.Click "Check5"
Workbench.Expect Stored("LINE\K_D"), "2"
Workbench.OnWindow "SinCurve_ZiZuZaGu", "SetWave"
CreateObject("Tarvelo.RGLINE").LineNumLineSave 2
Workbench.Expect Stored("LINE\SinCurve_Height"), "12"

Workbench.OnWindow "NetWork", "EditPreset"
toolbar.Click "Command4"
Workbench.Expect toolbar.Text("Combo1"), "影付き"
Workbench.Expect Stored("LINE\ShadowDate"), "6"
Workbench.Expect Stored("Keisen\0"), "5"

SetAccessCode
Workbench.Answer "管理者専用コマンド", "OK", AccessCode
CreateObject("Tarvelo.Func").Setting_Data_GET
ForgetAccessCode
Workbench.Expect Application.ActiveSheet.Name, "設定値報告書"

Workbench.OnWindow "NetWork", "ResetAll"
toolbar.Click "Command4"
Workbench.Assert Workbench.QuitRequested, "Excel is asked to quit"
Workbench.StopAddIn
On Error Resume Next
Stored "BASE\ToolX"
Workbench.Assert Err.Number <> 0, "nothing is stored after the reset"
