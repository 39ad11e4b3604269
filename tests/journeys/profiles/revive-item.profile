# Owns a pet with one rescue, one revive item and no star diamonds.
include second-level.profile
{"type":0,"itemData":[0,1,0,0,0,0,0,0,0,1000,0]}
{"type":17,"petData":[true,false,false,false,false]}
{"type":40,"petRescueNumData":[1,0,0,0,0]}
