# Stands before the firefly forest, whose notes are enough for the bonus stage.
include named.profile
{"type":20,"levelUnlockData":[true,true,true,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false]}
{"type":34,"levelPassData":[2,2,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}
