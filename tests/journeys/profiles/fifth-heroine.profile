# The fifth heroine, one level short of her highest, with two skills, too few books for the third and no fragments.
include advanced.profile
{"type":1,"playerIdData":4}
{"type":2,"playerLevelData":[1,1,1,1,32]}
{"type":3,"attributeLevelData":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,8,8,8,7]}
{"type":5,"attributePropIndexData":[-1,-1,-1,-1,2]}
{"type":6,"playerSkillData":[0,0,0,0,2]}
{"type":8,"playerMagicData":[0,0,0,0,3]}
