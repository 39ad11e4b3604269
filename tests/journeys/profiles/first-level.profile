# Has a nickname, but has yet to meet any element of a run.
include named.profile
{"type":29,"tutorialData":[false,true,true,true,true,true,true,true,false]}
