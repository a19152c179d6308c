#!/usr/bin/env python3
# Writes data/Monsters/Egg.json. The shell halves are polygons that follow the egg outline exactly
# down to the zig-zag seam, which is tedious by hand, so this script computes them; run it after
# changing the egg and commit both.
import json, math
# Egg outline: four cubic segments, bottom centre at the origin, 200 wide and 260 tall, y down.
segs = [((0,-260),(62,-260),(100,-170),(100,-100)), ((100,-100),(100,-38),(56,0),(0,0)),
        ((0,0),(-56,0),(-100,-38),(-100,-100)), ((-100,-100),(-100,-170),(-62,-260),(0,-260))]
def bez(p,t):
    a,b,c,d=p
    return tuple((1-t)**3*a[i]+3*(1-t)**2*t*b[i]+3*(1-t)*t*t*c[i]+t**3*d[i] for i in range(2))
outline=[]
for s in segs:
    for k in range(16):
        outline.append(bez(s,k/16))
SEAM=-128
def inside(x,y):
    # ray cast
    c=False
    n=len(outline)
    for i in range(n):
        x1,y1=outline[i]; x2,y2=outline[(i+1)%n]
        if (y1>y)!=(y2>y) and x < x1+(y-y1)*(x2-x1)/(y2-y1): c=not c
    return c
def xat(y, side):
    xs=[x/10 for x in range(0,1010)]
    best=0
    for x in xs:
        if inside(side*x,y): best=x
    return side*best
L=xat(SEAM,-1); R=xat(SEAM,1)
teeth=8
zig=[]
for i in range(teeth+1):
    x=L+(R-L)*i/teeth
    y=SEAM+(10 if i%2 else -10)
    if i in (0,teeth): y=SEAM
    zig.append((round(x,1),y))
# top half: outline points above the seam going from right seam point over the top to the left seam point
def ring_from(idx):
    return outline[idx:]+outline[:idx]
top=[p for p in outline if p[1] < SEAM-0.5]
bottom=[p for p in outline if p[1] > SEAM+0.5]
# order: outline runs top(0,-260) -> right -> bottom -> left -> top. top points: wrap segment
top_idx=[i for i,p in enumerate(outline) if p[1] < SEAM-0.5]
# find contiguous run (wraps around index 0)
n=len(outline)
start=[i for i in top_idx if (i-1)%n not in top_idx][0]
run=[]; i=start
while i in top_idx: run.append(outline[i]); i=(i+1)%n
# run goes from left side (near seam) over the top to the right side; close with the zig from right to left
toppoly=run+list(reversed(zig))
bot_idx=[i for i,p in enumerate(outline) if p[1] > SEAM+0.5]
start=[i for i in bot_idx if (i-1)%n not in bot_idx][0]
run=[]; i=start
while i in bot_idx: run.append(outline[i]); i=(i+1)%n
botpoly=run+zig  # run goes right side down to bottom and up the left; zig from left to right
def flat(pts): return [round(v,1) for p in pts for v in p]

EGG_PATH="M 0 -260 C 62 -260 100 -170 100 -100 C 100 -38 56 0 0 0 C -56 0 -100 -38 -100 -100 C -100 -170 -62 -260 0 -260 Z"
spots_top=[(-42,-196,17),(38,-178,20),(2,-232,10),(-62,-150,8)]
spots_bottom=[(-52,-72,19),(24,-42,22),(62,-96,13),(-12,-104,10),(-72,-98,7)]
for (x,y,r) in spots_top+spots_bottom:
    for a in range(0,360,15):
        px=x+(r+5)*math.cos(math.radians(a)); py=y+(r+5)*math.sin(math.radians(a))
        assert inside(px,py),(x,y,r)
for (x,y,r) in spots_top: assert y+r < SEAM-12,(x,y)
for (x,y,r) in spots_bottom: assert y-r > SEAM+12,(x,y)

def spot(x,y,r): return {"type":"circle","cx":x,"cy":y,"r":r,"fill":"#FFFFFF"}
def crack(points, w=5):
    d="M "+" L ".join(f"{x} {y}" for x,y in points)
    return {"type":"path","d":d,"outline":"$crack","width":w}
# cracks grow along the seam from the right, then branch
c2=[(R-2,SEAM),(72,SEAM-12),(60,SEAM+6),(46,SEAM-8)]
c3=c2+[(30,SEAM+10),(14,SEAM-10),(0,SEAM+6)]
c4=c3+[(-16,SEAM-10),(-32,SEAM+10),(-50,SEAM-8),(-66,SEAM+8)]
branch=[(30,SEAM+10),(36,SEAM+34),(26,SEAM+52)]
branch2=[(-32,SEAM+10),(-40,SEAM-18),(-30,SEAM-40)]

highlight={"type":"ellipse","cx":0,"cy":0,"rx":17,"ry":33,"fill":"$highlight"}
rig={
 "name":"Egg",
 "palette":{"shell":"#FFF4DC","outline":"#D8B98C","crack":"#8A6440","highlight":"#FFFFFFE6"},
 "bones":[
   {"name":"root"},
   {"name":"body","parent":"root"},
   {"name":"bottom","parent":"body"},
   {"name":"top","parent":"body","y":SEAM}
 ],
 "slots":[
   {"name":"shellBottom","bone":"bottom"},
   {"name":"shellTop","bone":"top"},
   {"name":"shell","bone":"body","attachment":"shell"},
   {"name":"highlight","bone":"top","attachment":"highlight"},
   {"name":"spotsBottom","bone":"bottom","attachment":"spots","color":"#FF7A6B"},
   {"name":"spotsTop","bone":"top","attachment":"spots","color":"#FF7A6B"},
   {"name":"crack","bone":"body","attachment":"crack"}
 ],
 "skins":{
   "default":{"attachments":{
     "shell":{"shell":[{"type":"path","d":EGG_PATH,"fill":"$shell","outline":"$outline","width":6}]},
     "shellTop":{"top":{"y":-SEAM,"shapes":[{"type":"polygon","points":flat(toppoly),"fill":"$shell","outline":"$outline","width":6}]}},
     "shellBottom":{"bottom":[{"type":"polygon","points":flat(botpoly),"fill":"$shell","outline":"$outline","width":6}]},
     "highlight":{"highlight":{"x":-48,"y":-62,"rotation":25,"shapes":[highlight]}},
     "spotsTop":{"spots":{"y":-SEAM,"shapes":[spot(*s) for s in spots_top]}},
     "spotsBottom":{"spots":[spot(*s) for s in spots_bottom]}
   }},
   "V1":{},
   "V2":{"attachments":{"crack":{"crack":[crack(c2)]}}},
   "V3":{"attachments":{"crack":{"crack":[crack(c3), crack(branch,4)]}}},
   "V4":{"attachments":{"crack":{"crack":[crack(c4,6), crack(branch,4), crack(branch2,4)]}}}
 },
 "animations":{
   "Fall":{
     "duration":0.9,
     "bones":{"body":{
       "translate":[{"t":0,"y":-720,"curve":"easeIn"},{"t":0.36,"y":0},{"t":0.48,"y":0,"curve":"easeOut"},{"t":0.6,"y":-46,"curve":"easeIn"},{"t":0.72,"y":0}],
       "scale":[{"t":0,"x":0.94,"y":1.08},{"t":0.34,"x":0.94,"y":1.08,"curve":"easeOut"},{"t":0.42,"x":1.24,"y":0.76,"curve":"smooth"},{"t":0.54,"x":0.92,"y":1.1,"curve":"smooth"},{"t":0.72,"x":1.0,"y":1.0},{"t":0.76,"x":1.08,"y":0.93,"curve":"smooth"},{"t":0.86,"s":1.0}]
     }},
     "events":[{"t":0.36,"name":"OnLanded"},{"t":0.88,"name":"OnLandSettled"}]
   },
   "Idle":{
     "duration":2.0,
     "bones":{"body":{
       "scale":[{"t":0,"s":1,"curve":"smooth"},{"t":1.0,"x":1.025,"y":0.985,"curve":"smooth"},{"t":2.0,"s":1}],
       "rotate":[{"t":0,"angle":0,"curve":"smooth"},{"t":0.5,"angle":1.5,"curve":"smooth"},{"t":1.0,"angle":0,"curve":"smooth"},{"t":1.5,"angle":-1.5,"curve":"smooth"},{"t":2.0,"angle":0}]
     }}
   },
   "Hatch":{
     "duration":1.25,
     "bones":{
       "body":{
         "rotate":[{"t":0,"angle":0},{"t":0.06,"angle":9},{"t":0.12,"angle":-9},{"t":0.18,"angle":9},{"t":0.24,"angle":-9},{"t":0.3,"angle":7},{"t":0.36,"angle":-7},{"t":0.42,"angle":0}],
         "scale":[{"t":0,"s":1,"curve":"smooth"},{"t":0.44,"x":1.12,"y":0.88,"curve":"easeOut"},{"t":0.52,"x":0.96,"y":1.06,"curve":"smooth"},{"t":0.62,"s":1}]
       },
       "top":{
         "translate":[{"t":0.5,"x":0,"y":0,"curve":"easeOut"},{"t":0.82,"x":-40,"y":-130}],
         "rotate":[{"t":0.5,"angle":0,"curve":"easeOut"},{"t":0.82,"angle":-38}],
         "scale":[{"t":0.82,"s":1,"curve":"easeIn"},{"t":1.2,"s":0.0}]
       },
       "bottom":{
         "scale":[{"t":0.82,"s":1,"curve":"easeIn"},{"t":1.2,"x":1.0,"y":0.0}]
       }
     },
     "slots":{
       "shell":{"attachment":[{"t":0.5,"name":None}]},
       "crack":{"attachment":[{"t":0.5,"name":None}]},
       "shellTop":{"attachment":[{"t":0.5,"name":"top"}],"color":[{"t":0.85,"color":"#FFFFFFFF"},{"t":1.2,"color":"#FFFFFF00"}]},
       "shellBottom":{"attachment":[{"t":0.5,"name":"bottom"}],"color":[{"t":0.85,"color":"#FFFFFFFF"},{"t":1.2,"color":"#FFFFFF00"}]}
     },
     "events":[{"t":0.8,"name":"OnHatched"}]
   }
 }
}
import os
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'Monsters', 'Egg.json')
json.dump(rig, open(out, 'w'), indent=1)
open(out, 'a').write('\n')
