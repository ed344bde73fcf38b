' A script client of the registered library, run in fresh settings by com_client.sh.
' The script host reads this file in the ANSI code page, so it is all ASCII.
Option Explicit

Dim failures: failures = 0

Sub Expect(what, actual, expected)
  If actual = expected Then Exit Sub
  WScript.Echo "FAILED " & what & ": " & actual & " instead of " & expected
  failures = failures + 1
End Sub

Function Typed(value)
  Typed = TypeName(value) & " " & value
End Function

' Wine's VBScript has no Join.
Function Joined(items)
  Dim entry, text
  For Each entry In items
    text = text & " " & entry
  Next
  Joined = Mid(text, 2)
End Function

Function Make(className)
  Set Make = CreateObject("Tarvelo." & className)
End Function

Dim name
For Each name In Array("RGLINE", "RGMenuListSetting", "RGSetting", "Func", "DLine", _
    "MouseClick_ThreePoint", "MouseClick_RightClick", "Toolbar_Style", "One_Click", "RGJOINT", "RGBASE")
  Expect name, TypeName(Make(name)), "_" & name
Next

Dim before
Sub ExpectChange(what, after, expectedBefore, expectedAfter)
  Expect what & " at first", Typed(before), Typed(expectedBefore)
  Expect what, Typed(after), Typed(expectedAfter)
End Sub

With Make("RGLINE")
  before = .LineWeightGet()
  .LineWeightSave 0.25
  ExpectChange "LineWeight", .LineWeightGet(), CSng(1.5), CSng(0.25)
  before = .StartPonit_KakudoGet()
  .StartPonit_KakudoSave 30
  ExpectChange "StartPonit_Kakudo", .StartPonit_KakudoGet(), CSng(5), CSng(30)
  before = .FinishPonit_KakudoGet()
  .FinishPonit_KakudoSave "12.5"
  ExpectChange "FinishPonit_Kakudo", .FinishPonit_KakudoGet(), CSng(5), CSng(12.5)
  before = .LineNumLineGet()
  .LineNumLineSave 1
  ExpectChange "LineNumLine", .LineNumLineGet(), CLng(0), CLng(1)
  before = .LineStyleLineGet()
  .LineStyleLineSave 2.5
  ExpectChange "LineStyleLine", .LineStyleLineGet(), CLng(0), CLng(2)
  before = .Line_YohakuGet()
  .Line_YohakuSave True
  ExpectChange "Line_Yohaku", .Line_YohakuGet(), CLng(0), CLng(-1)
End With

With Make("RGSetting")
  before = .ArrowStartLengthGet()
  .ArrowStartLengthSave 99
  ExpectChange "ArrowStartLength", .ArrowStartLengthGet(), CLng(1), CLng(99)
  before = .ArrowEndLengthGet()
  .ArrowEndLengthSave 100000
  ExpectChange "ArrowEndLength", .ArrowEndLengthGet(), CLng(1), CLng(100000)
  before = .ArrowStartWidthGet()
  .ArrowStartWidthSave CByte(2)
  ExpectChange "ArrowStartWidth", .ArrowStartWidthGet(), CLng(1), CLng(2)
  before = .ArrowEndWidthGet()
  .ArrowEndWidthSave CCur(3)
  ExpectChange "ArrowEndWidth", .ArrowEndWidthGet(), CLng(1), CLng(3)
  before = .ArrowStartHeadStyleGet()
  .ArrowStartHeadStyleSave 4
  ExpectChange "ArrowStartHeadStyle", .ArrowStartHeadStyleGet(), CLng(0), CLng(4)
  before = .ArrowEndHeadStyleGet()
  .ArrowEndHeadStyleSave 5
  ExpectChange "ArrowEndHeadStyle", .ArrowEndHeadStyleGet(), CLng(2), CLng(5)
  before = .CreatSheetModuleGet()
  .CreatSheetModuleSave 1
  ExpectChange "CreatSheetModule", .CreatSheetModuleGet(), CLng(0), CLng(1)
End With

With Make("RGJOINT")
  before = .JointWeightGet()
  .JointWeightSave 3
  ExpectChange "JointWeight", .JointWeightGet(), CSng(1.5), CSng(3)
  before = .LineNumJointGet()
  .LineNumJointSave 2
  ExpectChange "LineNumJoint", .LineNumJointGet(), CLng(0), CLng(2)
  before = .LineStyleJointGet()
  .LineStyleJointSave 3
  ExpectChange "LineStyleJoint", .LineStyleJointGet(), CLng(0), CLng(3)
End With

With Make("RGBASE")
  before = .MouseGet()
  .MouseSave -1
  ExpectChange "Mouse", .MouseGet(), False, True
  before = .DClickPatternGet()
  .DClickPatternSave 1
  ExpectChange "DClickPattern", .DClickPatternGet(), False, True
  before = .U_LineGet()
  .U_LineSave 0
  ExpectChange "U_Line", .U_LineGet(), True, False
  before = .ZokuseiIndexGet()
  .ZokuseiIndexSave 7
  ExpectChange "ZokuseiIndex", .ZokuseiIndexGet(), CLng(1), CLng(7)
  before = .ChangeZokuseiGet()
  .ChangeZokuseiSave 0
  ExpectChange "ChangeZokusei", .ChangeZokuseiGet(), True, False
End With

Dim func, finish, item, table, n, kanji
kanji = Chr(&H955C)
Set func = Make("Func")
finish = 10
Expect "MojiRange", Joined(func.MojiRange("a,b,c,", 2, finish)), "b c"
Expect "Finish", Typed(finish), "Long 3"

Expect "missing list", IsEmpty(func.List12Get("vantorel2000", "Trades")), True
For n = 0 To 10
  func.List1Save "vantorel2000", "Trades", "t" & n
Next
item = kanji
func.List2Save "vantorel2000", "Trades", item, 10
Expect "IP", item, "t10," & kanji & ","
Expect "List1Get", Joined(func.List1Get("vantorel2000", "trades")), _
    "t0 t1 t2 t3 t4 t5 t6 t7 t8 t9 t10"
Expect "List2Get", Joined(func.List2Get("vantorel2000", "Trades", 10)), kanji
table = func.List12Get("vantorel2000", "Trades")
Expect "List12Get", UBound(table, 1) & " " & table(2, 0) & " " & table(2, 1), "10 2 t2,"

' A vertical slant, joints of radius 6 and 4, corners of radius 12, from (100, 90) to (300, 80).
Dim geometry, arc, sofx, sofy, eofx, eofy, lh, loy1, lox1, lox2, rh, roy1, rox1, rox2
Dim x1, y1, x2, y2, x3, x4, x5, y5, x6, y6, lcx, lcy, rcx, rcy
Set geometry = Make("DLine")
Expect "Base", geometry.Base(0, arc, sofx, sofy, 6, 4, eofx, eofy, lh, 12, 90, 50, loy1, lox1, _
    lox2, rh, roy1, rox1, rox2, 80, 50), True
Expect "Base's results", Joined(Array(sofx, sofy, eofx, eofy, lh, loy1, lox1, lox2, rh, roy1, rox1, _
    rox2)), "0 6 0 4 40 28 0 12 30 18 0 12"
rcy = 0.1
geometry.Keisan "StartUP", x1, y1, x2, y2, x5, y5, x6, y6, sofx, sofy, eofx, eofy, loy1, lox1, _
    lox2, roy1, rox1, rox2, lcx, lcy, rcx, rcy, 100, 90, 50, 12, 300, 80, x4, 50, x3, 6, 4
Expect "Keisan's results", Joined(Array(x1, y1, x2, y2, x3, x4, x6, y6, lcx, lcy)), _
    "100 84 100 62 112 0 296 80 112 62"
Expect "untouched variables", TypeName(rcx) & " " & Typed(rcy), "Empty Double 0.1"

Sub ExpectError(what, number)
  Expect what, Err.Number, number
  Expect what & " has a description", Err.Description <> "", True
  Err.Clear
End Sub

Dim shell, section, subject
Set shell = CreateObject("WScript.Shell")
section = "HKCU\Software\VB and VBA Program Settings\vantorel2000\LINE\"
Expect "stored text", shell.RegRead(section & "LineWeight"), "0.25"
shell.RegWrite section & "LineWeight", "thick", "REG_SZ"
shell.RegWrite section & "Line_Yohaku", "3000000000", "REG_SZ"
Set subject = Make("RGLINE")
On Error Resume Next
subject.LineWeightGet
ExpectError "a stored word", 13
subject.Line_YohakuGet
ExpectError "a stored number too large", 6
subject.LineWeightSave "thin"
ExpectError "a word for a number", 13
subject.LineWeightSave 1, 2
ExpectError "too many arguments", 450
subject.LineWeightSave
ExpectError "too few arguments", 449
subject.NoSuchMethod
ExpectError "an unknown method", 438
func.MojiRange "a,", 0, 1
ExpectError "field 0", 9
On Error GoTo 0

If failures = 0 Then WScript.Echo "All answers were right."
