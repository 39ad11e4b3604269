# Stands before the second level, and can afford a pet and a costume.
include second-level.profile
{"type":0,"itemData":[0,0,0,0,0,0,0,0,0,90000,5000]}
