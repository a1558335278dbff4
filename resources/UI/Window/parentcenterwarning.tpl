{
 "name": "parentcenterwarning",
 "layer": 5,
 "position": [
  -95,
  -215
 ],
 "components": [
  {
   "Panel": {
    "depth": 110
   }
  }
 ],
 "children": [
  {
   "name": "face",
   "layer": 5,
   "position": [
    0,
    0
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "dot",
      "width": 120,
      "height": 120,
      "depth": 1,
      "color": "#ffffff"
     }
    }
   ],
   "children": [
    {
     "name": "ring",
     "layer": 5,
     "position": [
      0,
      0
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "target_ring",
        "width": 126,
        "height": 126,
        "depth": 2,
        "color": "#ff8a3d"
       }
      }
     ]
    }
   ]
  },
  {
   "name": "hand",
   "layer": 5,
   "position": [
    0.0,
    21.0
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "white",
      "width": 8,
      "height": 42,
      "depth": 3,
      "pivot": "Bottom",
      "color": "#5a3b1c"
     }
    },
    {
     "TweenRotation": {
      "from": [
       0,
       0,
       0
      ],
      "to": [
       0,
       0,
       -360
      ],
      "duration": 2,
      "style": "Loop"
     }
    }
   ]
  },
  {
   "name": "hub",
   "layer": 5,
   "position": [
    0,
    0
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "dot",
      "width": 16,
      "height": 16,
      "depth": 4,
      "color": "#ff8a3d"
     }
    }
   ]
  },
  {
   "name": "lab_left",
   "layer": 5,
   "position": [
    0,
    -82
   ],
   "components": [
    {
     "Label": {
      "text": "",
      "fontSize": 30,
      "depth": 5,
      "color": "#ffffff",
      "effect": "Outline",
      "effectColor": "#b05a1e",
      "effectDistance": [
       2,
       2
      ]
     }
    }
   ]
  }
 ]
}
