# Rich, and known to the server by name, which the line of latest draws shows.
include advanced.profile
post User/SaveNickName nickName=星月 小露
