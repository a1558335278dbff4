{
 "name": "parentcenterenterwindow",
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
   "name": "Sprite",
   "layer": 5,
   "position": [
    0,
    -15
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "window_frame",
      "width": 700,
      "height": 660,
      "depth": 1,
      "type": "Sliced"
     }
    },
    {
     "TweenPosition": {
      "enabled": false,
      "from": [
       0,
       -75,
       0
      ],
      "to": [
       0,
       -15,
       0
      ],
      "duration": 0.25,
      "method": "EaseOut"
     }
    }
   ],
   "children": [
    {
     "name": "ribbon",
     "layer": 5,
     "position": [
      0,
      300
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "title_ribbon",
        "width": 440,
        "height": 112,
        "depth": 3,
        "type": "Sliced"
       }
      }
     ]
    },
    {
     "name": "lab_title",
     "layer": 5,
     "position": [
      0,
      310
     ],
     "components": [
      {
       "Label": {
        "text": "请家长回答",
        "fontSize": 40,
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
        "key": "parent_gate_title"
       }
      }
     ]
    },
    {
     "name": "lab_question",
     "layer": 5,
     "position": [
      0,
      200
     ],
     "components": [
      {
       "Label": {
        "text": "",
        "fontSize": 64,
        "depth": 4,
        "color": "#5a3b1c"
       }
      }
     ]
    },
    {
     "name": "sp_input",
     "layer": 5,
     "position": [
      0,
      115
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "input_field",
        "width": 360,
        "height": 84,
        "depth": 3,
        "type": "Sliced"
       }
      }
     ],
     "children": [
      {
       "name": "lab_answer",
       "layer": 5,
       "position": [
        0,
        0
       ],
       "components": [
        {
         "Label": {
          "text": "",
          "fontSize": 56,
          "depth": 4,
          "color": "#2e6db5"
         }
        }
       ]
      }
     ]
    },
    {
     "name": "lab_lock",
     "layer": 5,
     "active": false,
     "position": [
      0,
      55
     ],
     "components": [
      {
       "Label": {
        "text": "",
        "fontSize": 28,
        "depth": 5,
        "color": "#d64545",
        "width": 600,
        "overflow": "ShrinkContent",
        "height": 44
       }
      }
     ]
    },
    {
     "name": "Grid",
     "layer": 5,
     "position": [
      0,
      0
     ],
     "children": [
      {
       "name": "btn_1",
       "layer": 5,
       "position": [
        -130,
        -10
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "key_btn",
          "width": 116,
          "height": 80,
          "depth": 4,
          "type": "Sliced"
         }
        },
        {
         "BoxCollider": {
          "size": [
           116,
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
        },
        {"CgUISeComponent": {"type": "Click1"}}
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
            "text": "1",
            "fontSize": 44,
            "depth": 5,
            "color": "#5a3b1c"
           }
          }
         ]
        }
       ]
      },
      {
       "name": "btn_2",
       "layer": 5,
       "position": [
        0,
        -10
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "key_btn",
          "width": 116,
          "height": 80,
          "depth": 4,
          "type": "Sliced"
         }
        },
        {
         "BoxCollider": {
          "size": [
           116,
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
        },
        {"CgUISeComponent": {"type": "Click1"}}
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
            "text": "2",
            "fontSize": 44,
            "depth": 5,
            "color": "#5a3b1c"
           }
          }
         ]
        }
       ]
      },
      {
       "name": "btn_3",
       "layer": 5,
       "position": [
        130,
        -10
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "key_btn",
          "width": 116,
          "height": 80,
          "depth": 4,
          "type": "Sliced"
         }
        },
        {
         "BoxCollider": {
          "size": [
           116,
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
        },
        {"CgUISeComponent": {"type": "Click1"}}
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
            "text": "3",
            "fontSize": 44,
            "depth": 5,
            "color": "#5a3b1c"
           }
          }
         ]
        }
       ]
      },
      {
       "name": "btn_4",
       "layer": 5,
       "position": [
        -130,
        -100
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "key_btn",
          "width": 116,
          "height": 80,
          "depth": 4,
          "type": "Sliced"
         }
        },
        {
         "BoxCollider": {
          "size": [
           116,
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
        },
        {"CgUISeComponent": {"type": "Click1"}}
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
            "text": "4",
            "fontSize": 44,
            "depth": 5,
            "color": "#5a3b1c"
           }
          }
         ]
        }
       ]
      },
      {
       "name": "btn_5",
       "layer": 5,
       "position": [
        0,
        -100
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "key_btn",
          "width": 116,
          "height": 80,
          "depth": 4,
          "type": "Sliced"
         }
        },
        {
         "BoxCollider": {
          "size": [
           116,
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
        },
        {"CgUISeComponent": {"type": "Click1"}}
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
            "text": "5",
            "fontSize": 44,
            "depth": 5,
            "color": "#5a3b1c"
           }
          }
         ]
        }
       ]
      },
      {
       "name": "btn_6",
       "layer": 5,
       "position": [
        130,
        -100
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "key_btn",
          "width": 116,
          "height": 80,
          "depth": 4,
          "type": "Sliced"
         }
        },
        {
         "BoxCollider": {
          "size": [
           116,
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
        },
        {"CgUISeComponent": {"type": "Click1"}}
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
            "text": "6",
            "fontSize": 44,
            "depth": 5,
            "color": "#5a3b1c"
           }
          }
         ]
        }
       ]
      },
      {
       "name": "btn_7",
       "layer": 5,
       "position": [
        -130,
        -190
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "key_btn",
          "width": 116,
          "height": 80,
          "depth": 4,
          "type": "Sliced"
         }
        },
        {
         "BoxCollider": {
          "size": [
           116,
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
        },
        {"CgUISeComponent": {"type": "Click1"}}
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
            "text": "7",
            "fontSize": 44,
            "depth": 5,
            "color": "#5a3b1c"
           }
          }
         ]
        }
       ]
      },
      {
       "name": "btn_8",
       "layer": 5,
       "position": [
        0,
        -190
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "key_btn",
          "width": 116,
          "height": 80,
          "depth": 4,
          "type": "Sliced"
         }
        },
        {
         "BoxCollider": {
          "size": [
           116,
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
        },
        {"CgUISeComponent": {"type": "Click1"}}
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
            "text": "8",
            "fontSize": 44,
            "depth": 5,
            "color": "#5a3b1c"
           }
          }
         ]
        }
       ]
      },
      {
       "name": "btn_9",
       "layer": 5,
       "position": [
        130,
        -190
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "key_btn",
          "width": 116,
          "height": 80,
          "depth": 4,
          "type": "Sliced"
         }
        },
        {
         "BoxCollider": {
          "size": [
           116,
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
        },
        {"CgUISeComponent": {"type": "Click1"}}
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
            "text": "9",
            "fontSize": 44,
            "depth": 5,
            "color": "#5a3b1c"
           }
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "btn_x",
     "layer": 5,
     "position": [
      -130,
      -280
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "key_btn",
        "width": 116,
        "height": 80,
        "depth": 4,
        "type": "Sliced"
       }
      },
      {
       "BoxCollider": {
        "size": [
         116,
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
      },
      {"CgUISeComponent": {"type": "Click1"}}
     ],
     "children": [
      {
       "name": "icon",
       "layer": 5,
       "position": [
        0,
        0
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "btn_delete",
          "width": 70,
          "height": 70,
          "depth": 5
         }
        }
       ]
      }
     ]
    },
    {
     "name": "btn_0",
     "layer": 5,
     "position": [
      0,
      -280
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "key_btn",
        "width": 116,
        "height": 80,
        "depth": 4,
        "type": "Sliced"
       }
      },
      {
       "BoxCollider": {
        "size": [
         116,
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
      },
      {"CgUISeComponent": {"type": "Click1"}}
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
          "text": "0",
          "fontSize": 44,
          "depth": 5,
          "color": "#5a3b1c"
         }
        }
       ]
      }
     ]
    },
    {
     "name": "btn_yes",
     "layer": 5,
     "position": [
      130,
      -280
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "btn_green",
        "width": 116,
        "height": 80,
        "depth": 4,
        "type": "Sliced"
       }
      },
      {
       "BoxCollider": {
        "size": [
         116,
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
      },
      {"CgUISeComponent": {"type": "Click1"}}
     ],
     "children": [
      {
       "name": "icon",
       "layer": 5,
       "position": [
        0,
        0
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "btn_ok",
          "width": 70,
          "height": 70,
          "depth": 5
         }
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "btn_Close",
   "layer": 5,
   "position": [
    330,
    285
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
