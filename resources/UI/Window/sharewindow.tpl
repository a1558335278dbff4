{
 "name": "sharewindow",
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
      "color": "#1e2a3a",
      "alpha": 0.6,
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
   "name": "frame",
   "layer": 5,
   "position": [
    0,
    -10
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "window_frame",
      "width": 800,
      "height": 560,
      "depth": 1,
      "type": "Sliced"
     }
    }
   ],
   "children": [
    {
     "name": "title",
     "layer": 5,
     "position": [
      0,
      270
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "title_ribbon",
        "width": 420,
        "height": 112,
        "depth": 3,
        "type": "Sliced"
       }
      }
     ],
     "children": [
      {
       "name": "label",
       "layer": 5,
       "position": [
        0,
        10
       ],
       "components": [
        {
         "Label": {
          "text": "",
          "fontSize": 42,
          "depth": 4,
          "color": "#ffffff",
          "effect": "Outline",
          "effectColor": "#b05a1e",
          "effectDistance": [
           2,
           2
          ]
         }
        },
        {
         "CgUILanguageText": {
          "key": "share_window_title"
         }
        }
       ]
      }
     ]
    },
    {
     "name": "tex_qr",
     "layer": 5,
     "position": [
      -190,
      20
     ],
     "components": [
      {
       "Texture": {
        "width": 300,
        "height": 300,
        "depth": 3
       }
      }
     ]
    },
    {
     "name": "scan",
     "layer": 5,
     "position": [
      -190,
      -165
     ],
     "components": [
      {
       "Label": {
        "text": "",
        "fontSize": 26,
        "depth": 4,
        "color": "#5a3b1c"
       }
      },
      {
       "CgUILanguageText": {
        "key": "share_scan"
       }
      }
     ]
    },
    {
     "name": "lab_text",
     "layer": 5,
     "position": [
      170,
      60
     ],
     "components": [
      {
       "Label": {
        "text": "",
        "fontSize": 28,
        "depth": 4,
        "color": "#5a3b1c",
        "width": 380,
        "overflow": "ResizeHeight",
        "alignment": "Left"
       }
      }
     ]
    },
    {
     "name": "btn_copy",
     "layer": 5,
     "position": [
      170,
      -140
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "btn_green",
        "width": 240,
        "height": 80,
        "depth": 4,
        "type": "Sliced"
       }
      },
      {
       "BoxCollider": {
        "size": [
         240,
         80,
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
      }
     ],
     "children": [
      {
       "name": "label",
       "layer": 5,
       "position": [
        0,
        2
       ],
       "components": [
        {
         "Label": {
          "text": "",
          "fontSize": 32,
          "depth": 5,
          "color": "#ffffff"
         }
        },
        {
         "CgUILanguageText": {
          "key": "share_copy"
         }
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "closeBtn",
   "layer": 5,
   "position": [
    370,
    250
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
    }
   ]
  }
 ]
}
