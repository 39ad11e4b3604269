# As advanced, with the nickname registered so that the rankings show it.
include advanced.profile
post User/SaveNickName nickName=星月 小露
