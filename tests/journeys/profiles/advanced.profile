# Rich, with every level and heroine unlocked and every story seen.
include named.profile
{"type":0,"itemData":[0,0,0,0,0,0,0,0,0,90000,5000]}
{"type":8,"playerMagicData":[30,30,30,30,30]}
{"type":20,"levelUnlockData":[true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true]}
{"type":23,"levelMainTaskData":[true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,false]}
{"type":25,"playerUnlockData":[true,true,true,true,true]}
{"type":34,"levelPassData":[2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2]}
