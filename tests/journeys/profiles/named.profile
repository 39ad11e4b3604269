# Has a nickname and is past every newcomer's guide, but has played no level.
{"type":31,"nickName":"星月 小露"}
{"type":29,"tutorialData":[false,false,false,false,false,false,false,false,false]}
