# Stands before the first boss, with the first heroine's pet and all her skills.
include named.profile
{"type":7,"playerSkillActiveData":[true,true,true,false,false,false,false,false,false,false,false,false,false,false,false]}
{"type":17,"petData":[true,false,false,false,false]}
{"type":40,"petRescueNumData":[1,0,0,0,0]}
{"type":20,"levelUnlockData":[true,true,true,true,true,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false]}
{"type":34,"levelPassData":[2,2,2,2,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}
