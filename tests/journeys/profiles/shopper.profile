# Can just afford the second heroine.
include named.profile
{"type":0,"itemData":[0,0,0,0,0,0,0,0,0,1000,187]}
