# A newcomer after the second level, whom the guide sends to the wheel for the price of a pet.
{"type":31,"nickName":"星月 小露"}
{"type":20,"levelUnlockData":[true,true,true,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false]}
{"type":23,"levelMainTaskData":[true,true,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false]}
