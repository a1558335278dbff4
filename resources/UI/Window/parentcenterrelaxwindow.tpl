{
 "name": "parentcenterrelaxwindow",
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
      "color": "#9fd6f5",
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
   "name": "bgTex",
   "layer": 5,
   "components": [
    {
     "Texture": {
      "texture": "Texture/bg/parent",
      "width": 1280,
      "height": 720,
      "depth": 1,
      "alpha": 0.55,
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
   "name": "acorn",
   "layer": 5,
   "position": [
    0,
    200
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "acorn",
      "width": 140,
      "height": 154,
      "depth": 3
     }
    }
   ]
  },
  {
   "name": "lab_sleep",
   "layer": 5,
   "position": [
    0,
    70
   ],
   "components": [
    {
     "Label": {
      "text": "",
      "fontSize": 50,
      "depth": 4,
      "color": "#ffffff",
      "effect": "Outline",
      "effectColor": "#2e6db5",
      "effectDistance": [
       3,
       3
      ],
      "width": 1100,
      "overflow": "ShrinkContent",
      "height": 66
     }
    },
    {
     "CgUILanguageText": {
      "key": "parent_relax_msg"
     }
    }
   ]
  },
  {
   "name": "Progress Bar",
   "layer": 5,
   "position": [
    0,
    -70
   ],
   "components": [
    {
     "Widget": {
      "width": 640,
      "height": 44,
      "depth": 3
     }
    },
    {
     "ProgressBar": {
      "foreground": {
       "ref": "Progress Bar/fill",
       "component": "Sprite"
      },
      "value": 1
     }
    }
   ],
   "children": [
    {
     "name": "track",
     "layer": 5,
     "position": [
      0,
      0
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "progress_bg",
        "width": 640,
        "height": 44,
        "depth": 3,
        "type": "Sliced"
       }
      }
     ]
    },
    {
     "name": "fill",
     "layer": 5,
     "position": [
      0,
      0
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "progress_fill",
        "width": 640,
        "height": 44,
        "depth": 4,
        "type": "Sliced"
       }
      }
     ]
    },
    {
     "name": "lab_time",
     "layer": 5,
     "position": [
      0,
      -90
     ],
     "components": [
      {
       "Label": {
        "text": "",
        "fontSize": 84,
        "depth": 5,
        "color": "#ffffff",
        "effect": "Outline",
        "effectColor": "#2e6db5",
        "effectDistance": [
         3,
         3
        ]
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
      "sprite": "btn_parent",
      "width": 104,
      "height": 104,
      "depth": 20
     }
    },
    {
     "BoxCollider": {
      "size": [
       104,
       104,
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
      -70
     ],
     "components": [
      {
       "Label": {
        "text": "",
        "fontSize": 24,
        "depth": 21,
        "color": "#ffffff",
        "effect": "Outline",
        "effectColor": "#2e6db5",
        "effectDistance": [
         2,
         2
        ]
       }
      },
      {
       "CgUILanguageText": {
        "key": "parent_relax_end"
       }
      }
     ]
    }
   ]
  }
 ]
}
