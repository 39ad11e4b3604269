# A dozen players in the ranking of the total score; the one who plays is seventh.
include named.profile
post User/SaveNickName nickName=星月 小露
post User/SaveScore type=0&score=61500&isApend=true

user rival1
post User/SaveNickName nickName=晨曦 小鹿
post User/SaveScore type=0&score=1286400&isApend=true
{"type":1,"playerIdData":4}
{"type":2,"playerLevelData":[33,33,33,33,33]}

user rival2
post User/SaveNickName nickName=Momo
post User/SaveScore type=0&score=972310&isApend=true
{"type":1,"playerIdData":1}
{"type":2,"playerLevelData":[20,20,20,20,20]}

user rival3
post User/SaveNickName nickName=彩虹 糖果
post User/SaveScore type=0&score=455080&isApend=true
{"type":1,"playerIdData":2}
{"type":2,"playerLevelData":[24,24,24,24,24]}

user rival4
post User/SaveNickName nickName=小小魔法师露
post User/SaveScore type=0&score=238900&isApend=true
{"type":1,"playerIdData":3}
{"type":2,"playerLevelData":[17,17,17,17,17]}

user rival5
post User/SaveNickName nickName=微风 铃兰
post User/SaveScore type=0&score=120460&isApend=true
{"type":1,"playerIdData":0}
{"type":2,"playerLevelData":[15,15,15,15,15]}

user rival6
post User/SaveNickName nickName=云朵 团子
post User/SaveScore type=0&score=88020&isApend=true
{"type":1,"playerIdData":1}
{"type":2,"playerLevelData":[9,9,9,9,9]}

user rival7
post User/SaveNickName nickName=Zoë
post User/SaveScore type=0&score=47300&isApend=true
{"type":1,"playerIdData":2}
{"type":2,"playerLevelData":[6,6,6,6,6]}

user rival8
post User/SaveNickName nickName=月光 海豚
post User/SaveScore type=0&score=30150&isApend=true
{"type":1,"playerIdData":0}
{"type":2,"playerLevelData":[5,5,5,5,5]}

user rival9
post User/SaveNickName nickName=樱花 布丁
post User/SaveScore type=0&score=18640&isApend=true
{"type":1,"playerIdData":3}
{"type":2,"playerLevelData":[3,3,3,3,3]}

user rival10
post User/SaveNickName nickName=流星 小熊
post User/SaveScore type=0&score=9200&isApend=true
{"type":1,"playerIdData":0}
{"type":2,"playerLevelData":[2,2,2,2,2]}

user rival11
post User/SaveNickName nickName=薄荷 汽水
post User/SaveScore type=0&score=2750&isApend=true
{"type":1,"playerIdData":0}
{"type":2,"playerLevelData":[1,1,1,1,1]}
