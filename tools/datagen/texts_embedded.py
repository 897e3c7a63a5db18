"""EmbaddedGameText: texts readable before the main text table is loaded.

Start-up and content updates show these while the tables may still be
missing, damaged or being downloaded; Korean and English only.
"""

from texts_model import text

TITLE = "Start-up and update texts (embedded table)"

TEXTS = [
    text("App_Loading", "start-up: loading indicator",
         kor="불러오는 중...", eng="Loading..."),
    text("App_CheckUpdate", "content update: checking the package list",
         kor="업데이트 확인 중...", eng="Checking for updates..."),
    text("App_Downloading", "content update: download progress, {0} the percentage",
         kor="다운로드 중... {0}%", eng="Downloading... {0}%"),
    text("App_DownloadComplete", "content update: all packages are in place",
         kor="다운로드 완료", eng="Download complete"),
    text("App_NetworkLost", "content update: the network connection was lost",
         kor="네트워크 연결이 끊어졌습니다.\n연결 상태를 확인해 주세요.",
         eng="The network connection was lost.\nPlease check your connection."),
    text("App_DownloadFail", "content update: a download failed",
         kor="다운로드에 실패했습니다.\n다시 시도해 주세요.",
         eng="Download failed.\nPlease try again."),
    text("App_DataLoadFail", "start-up: a data table could not be read",
         kor="게임 데이터를 불러오지 못했습니다.\n게임을 다시 설치해 주세요.",
         eng="Game data could not be loaded.\nPlease reinstall the game."),
    text("App_Retry", "start-up and update messages: retry button",
         kor="다시 시도", eng="Retry"),
    text("App_OK", "start-up and update messages: confirm button",
         kor="확인", eng="OK"),
    text("App_Quit", "start-up and update messages: quit button",
         kor="종료", eng="Quit"),
]
