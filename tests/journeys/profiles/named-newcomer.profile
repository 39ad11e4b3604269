# Has just chosen her nickname after the newcomer run, and is still guided.
{"type":31,"nickName":"星月 小露"}
