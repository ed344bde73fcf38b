' A new user's charts mark the public holidays of today's calendar, from the files written for them.
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/holiday_marks.vbs"

StartWithOwnOptions
Dim cases, line, expected
' Start, and the marks of its two weeks under the second and fourth Saturdays and every Sunday.
cases = Array( _
    Array("2026/2/16", "22U 23PF[天皇誕生日] 28A 1U"), _
    Array("2026/3/16", "20PF[春分の日] 22U 28A 29U"), _
    Array("2026/8/10", "11PF[山の日] 16U 22A 23U"), _
    Array("2026/10/5", "10A 11U 12PF[スポーツの日] 18U"), _
    Array("2026/12/14", "20U 26A 27U"))
ExpectMarks cases

For Each line In Array("0101      元旦", "0162      成人の日", "0211      建国記念の日", _
                       "0223      天皇誕生日", "0320      春分の日", "0429      昭和の日", _
                       "0503      憲法記念日", "0504      みどりの日", "0505      子供の日", _
                       "0772      海の日", "0811      山の日", "0923      秋分の日", _
                       "0972      敬老の日", "1062      スポーツの日", "1103      文化の日", _
                       "1123      勤労感謝の日")
  expected = expected & line & vbCrLf
Next
Workbench.Expect ReadHolidayFile("祭日設定.ini"), expected, "the public holidays written for a new user"
