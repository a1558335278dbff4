{
 "name": "parentcentersleepwindow",
 "layer": 5,
 "components": [
  {
   "Panel": {}
  }
 ],
 "children": [
  {
   "name": "backGround",
   "layer": 5,
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "white",
      "width": 1280,
      "height": 720,
      "depth": 0,
      "color": "#1b2450",
      "alpha": 1.0,
      "leftAnchor": {
       "screen": true,
       "relative": 0
      },
      "rightAnchor": {
       "screen": true,
       "relative": 1
      },
      "bottomAnchor": {
       "screen": true,
       "relative": 0
      },
      "topAnchor": {
       "screen": true,
       "relative": 1
      }
     }
    }
   ]
  },
  {
   "name": "moon",
   "layer": 5,
   "position": [
    -420,
    230
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "dot",
      "width": 130,
      "height": 130,
      "depth": 2,
      "color": "#ffe9a8"
     }
    }
   ],
   "children": [
    {
     "name": "bite",
     "layer": 5,
     "position": [
      40,
      25
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "dot",
        "width": 120,
        "height": 120,
        "depth": 3,
        "color": "#1b2450"
       }
      }
     ]
    }
   ]
  },
  {
   "name": "star1",
   "layer": 5,
   "position": [
    380,
    240
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "fx_sparkle",
      "width": 60,
      "height": 60,
      "depth": 2,
      "color": "#ffe9a8"
     }
    }
   ]
  },
  {
   "name": "star2",
   "layer": 5,
   "position": [
    470,
    140
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "fx_sparkle",
      "width": 40,
      "height": 40,
      "depth": 2,
      "color": "#ffe9a8"
     }
    }
   ]
  },
  {
   "name": "star3",
   "layer": 5,
   "position": [
    -480,
    -80
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "fx_sparkle",
      "width": 36,
      "height": 36,
      "depth": 2,
      "color": "#ffe9a8"
     }
    }
   ]
  },
  {
   "name": "lab_sleep",
   "layer": 5,
   "position": [
    0,
    140
   ],
   "components": [
    {
     "Label": {
      "text": "",
      "fontSize": 48,
      "depth": 4,
      "color": "#ffffff",
      "width": 1100,
      "overflow": "ShrinkContent",
      "height": 64
     }
    },
    {
     "CgUILanguageText": {
      "key": "parent_sleep_msg"
     }
    }
   ]
  },
  {
   "name": "lab_curTime",
   "layer": 5,
   "position": [
    0,
    10
   ],
   "components": [
    {
     "Label": {
      "text": "",
      "fontSize": 120,
      "depth": 4,
      "color": "#ffe9a8"
     }
    }
   ]
  },
  {
   "name": "btn_parent",
   "layer": 5,
   "position": [
    0,
    -190
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "btn_parent",
      "width": 112,
      "height": 112,
      "depth": 5
     }
    },
    {
     "BoxCollider": {
      "size": [
       112,
       112,
       1
      ]
     }
    },
    {
     "Button": {
      "pressedScale": [
       0.92,
       0.92,
       1
      ]
     }
    },
    {"CgUISeComponent": {"type": "Click1"}}
   ],
   "children": [
    {
     "name": "label",
     "layer": 5,
     "position": [
      0,
      -78
     ],
     "components": [
      {
       "Label": {
        "text": "",
        "fontSize": 26,
        "depth": 6,
        "color": "#ffffff"
       }
      },
      {
       "CgUILanguageText": {
        "key": "parent_sleep_parent"
       }
      }
     ]
    }
   ]
  },
  {
   "name": "btn_Close",
   "layer": 5,
   "position": [
    560,
    290
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "btn_close",
      "width": 100,
      "height": 100,
      "depth": 20
     }
    },
    {
     "BoxCollider": {
      "size": [
       100,
       100,
       1
      ]
     }
    },
    {
     "Button": {
      "pressedScale": [
       0.92,
       0.92,
       1
      ]
     }
    },
    {"CgUISeComponent": {"type": "Click1"}}
   ]
  }
 ]
}
