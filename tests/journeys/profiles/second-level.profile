# Has passed the first level and met its branch task before, and may skip the stories. Can pay for one revival.
include named.profile
{"type":0,"itemData":[0,0,0,0,0,0,0,0,0,1000,37]}
{"type":20,"levelUnlockData":[true,true,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false]}
{"type":23,"levelMainTaskData":[true,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false]}
{"type":24,"levelBranchTaskData":[true,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false]}
{"type":34,"levelPassData":[2,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}
