' Makes Ordelix.xla from the macros beside this script and adds it to the user's Excel.
' With /remove it takes the add-in out again.
Option Explicit

Const AddInFile = "Ordelix.xla"
Const Title = "Tarvelo"
Const xlAddIn = 18
Const xlWBATWorksheet = -4167
Const ProjectNotTrusted = 1001
' The exit code when the user cancels, so that the uninstaller can tell that the add-in stays.
Const Cancelled = 2

Dim files, excel
Set files = CreateObject("Scripting.FileSystemObject")

Function Beside(name)
  Beside = files.BuildPath(files.GetParentFolderName(WScript.ScriptFullName), name)
End Function

Function Confirmed(question)
  Confirmed = MsgBox(question & vbCrLf & vbCrLf & "Excel を終了してから [OK] をクリックして下さい。", _
                     vbOKCancel + vbQuestion + vbSystemModal, Title) = vbOK
End Function

' The list of add-ins can be changed only while a workbook is open. Without events, the add-in does
' not start when it is switched on.
Sub StartExcel()
  Set excel = CreateObject("Excel.Application")
  excel.DisplayAlerts = False
  excel.EnableEvents = False
  excel.Workbooks.Add
End Sub

Sub QuitExcel()
  On Error Resume Next
  excel.Quit
  Set excel = Nothing
End Sub

' Excel 97 has no folder for a user's own add-ins.
Function AddInPath()
  Dim folder
  If Left(excel.Version, 2) = "8." Then
    folder = excel.LibraryPath
  Else
    folder = excel.UserLibraryPath
  End If
  If Not files.FolderExists(folder) Then files.CreateFolder folder
  AddInPath = files.BuildPath(folder, AddInFile)
End Function

Sub SwitchAddInOff()
  Dim entry
  For Each entry In excel.AddIns
    If LCase(entry.Name) = LCase(AddInFile) Then
      If entry.Installed Then entry.Installed = False
    End If
  Next
End Sub

Function IsProjectOpenToScripts(book)
  IsProjectOpenToScripts = False
  On Error Resume Next
  IsProjectOpenToScripts = book.VBProject.VBComponents.Count > 0
  Err.Clear
End Function

Function NewAddInBook()
  Dim book, components, events
  Set book = excel.Workbooks.Add(xlWBATWorksheet)
  If Not IsProjectOpenToScripts(book) Then
    Err.Raise vbObjectError + ProjectNotTrusted, Title, _
        "Excel が VBA プロジェクトへのアクセスを許可していません。Excel で次の項目をオンにしてから、" & _
        "もう一度実行して下さい。" & vbCrLf & vbCrLf & _
        "Excel 2007 以降: [オプション] - [トラスト センター]（セキュリティ センター）の設定 - " & _
        "[マクロの設定] - [VBA プロジェクト オブジェクト モデルへのアクセスを信頼する]" & vbCrLf & vbCrLf & _
        "Excel 2002、2003: [ツール] - [マクロ] - [セキュリティ] - " & _
        "[Visual Basic プロジェクトへのアクセスを信頼する]"
  End If
  Set components = book.VBProject.VBComponents
  components.Import Beside("Ordelix.bas")
  ' An import would make a new class of this, where it has to go into the workbook's own module.
  Set events = components.Item(book.CodeName).CodeModule
  If events.CountOfLines > 0 Then events.DeleteLines 1, events.CountOfLines
  events.AddFromFile Beside("ThisWorkbook.cls")
  book.IsAddin = True
  Set NewAddInBook = book
End Function

' An earlier add-in may hold macros of the user's, so it is kept under a name that is still free.
Function SetAside(path)
  Dim number
  SetAside = ""
  If Not files.FileExists(path) Then Exit Function
  number = 1
  Do While files.FileExists(path & "." & number & ".bak")
    number = number + 1
  Loop
  files.CopyFile path, path & "." & number & ".bak"
  SetAside = vbCrLf & vbCrLf & "以前の " & AddInFile & " は次の名前で残しました。" & vbCrLf & _
             path & "." & number & ".bak"
End Function

' These two return what to tell the user.
Function AddToExcel()
  Dim book, path, note, entry
  StartExcel
  path = AddInPath()
  Set book = NewAddInBook()
  note = SetAside(path)
  book.SaveAs path, xlAddIn
  book.Close False
  SwitchAddInOff
  Set entry = excel.AddIns.Add(path, False)
  entry.Installed = True
  AddToExcel = "アドインを登録しました。Excel を起動するとツールバーが表示されます。" & note
End Function

Function RemoveFromExcel()
  Dim path
  StartExcel
  path = AddInPath()
  SwitchAddInOff
  If files.FileExists(path) Then files.DeleteFile path
  RemoveFromExcel = "アドインを削除しました。"
End Function

Sub Run(removing)
  Dim report, failed
  On Error Resume Next
  If removing Then
    report = RemoveFromExcel()
  Else
    report = AddToExcel()
  End If
  failed = Err.Number <> 0
  If failed Then
    report = Err.Description
    If IsEmpty(excel) Then report = "Excel を起動出来ません。"
    report = "処理を完了出来ませんでした。" & vbCrLf & vbCrLf & report & vbCrLf & vbCrLf & _
             "手作業で行う方法は「インストールガイド」にあります。"
  End If
  QuitExcel
  If failed Then
    MsgBox report, vbCritical + vbSystemModal, Title
    WScript.Quit 1
  End If
  MsgBox report, vbInformation + vbSystemModal, Title
End Sub

If WScript.Arguments.Count = 0 Then
  If Not Confirmed("アドイン " & AddInFile & " を作成して Excel に登録します。") Then WScript.Quit Cancelled
  Run False
ElseIf LCase(WScript.Arguments.Item(0)) = "/remove" Then
  If Not Confirmed("アドイン " & AddInFile & " を Excel から削除します。") Then WScript.Quit Cancelled
  Run True
End If
