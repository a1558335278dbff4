{
 "name": "parentcenterwindow",
 "layer": 5,
 "components": [
  {
   "Panel": {}
  }
 ],
 "children": [
  {
   "name": "bg",
   "layer": 5,
   "components": [
    {
     "Texture": {
      "texture": "Texture/bg/parent",
      "width": 1280,
      "height": 720,
      "depth": 0,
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
    },
    {
     "BoxCollider": {
      "size": [
       1280,
       720,
       0
      ]
     }
    }
   ]
  },
  {
   "name": "frame",
   "layer": 5,
   "position": [
    0,
    -25
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "window_frame",
      "width": 1180,
      "height": 650,
      "depth": 1,
      "type": "Sliced"
     }
    }
   ]
  },
  {
   "name": "title",
   "layer": 5,
   "position": [
    0,
    292
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "title_ribbon",
      "width": 460,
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
        "fontSize": 44,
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
        "key": "parent_center"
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
    292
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
  },
  {
   "name": "list_Tabs",
   "layer": 5,
   "position": [
    -455,
    140
   ],
   "children": [
    {
     "name": "Scroll View",
     "layer": 5,
     "position": [
      0,
      -160
     ],
     "components": [
      {
       "Panel": {
        "clipping": "Clip",
        "clipRegion": [
         0,
         0,
         240,
         440
        ]
       }
      },
      {
       "Widget": {
        "width": 230,
        "height": 420,
        "depth": 3
       }
      },
      {
       "BoxCollider": {
        "size": [
         230,
         420,
         1
        ]
       }
      },
      {
       "ScrollView": {
        "movement": "Vertical",
        "disableDragIfFits": true
       }
      }
     ],
     "children": [
      {
       "name": "Grid",
       "layer": 5,
       "position": [
        0,
        160
       ],
       "components": [
        {
         "Grid": {
          "arrangement": "Vertical",
          "cellWidth": 230,
          "cellHeight": 100,
          "maxPerLine": 0,
          "pivot": "Top",
          "hideInactive": true
         }
        }
       ],
       "children": [
        {
         "name": "Item",
         "layer": 5,
         "active": false,
         "position": [
          0,
          0
         ],
         "components": [
          {
           "Sprite": {
            "atlas": "Common",
            "sprite": "tab_normal",
            "width": 214,
            "height": 86,
            "depth": 4,
            "type": "Sliced"
           }
          },
          {
           "BoxCollider": {
            "size": [
             214,
             86,
             1
            ]
           }
          },
          {
           "CgListItem": {
            "BeselectedObj": {
             "ref": "list_Tabs/Scroll View/Grid/Item/sel"
            }
           }
          }
         ],
         "children": [
          {
           "name": "sel",
           "layer": 5,
           "active": false,
           "position": [
            0,
            0
           ],
           "components": [
            {
             "Sprite": {
              "atlas": "Common",
              "sprite": "tab_selected",
              "width": 214,
              "height": 86,
              "depth": 5,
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
            2
           ],
           "components": [
            {
             "Label": {
              "text": "",
              "fontSize": 30,
              "depth": 6,
              "color": "#5a3b1c",
              "width": 190,
              "overflow": "ShrinkContent",
              "height": 46
             }
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "contents",
   "layer": 5,
   "position": [
    115,
    -35
   ],
   "children": [
    {
     "name": "go_content1",
     "layer": 5,
     "children": [
      {
       "name": "Sprite",
       "layer": 5,
       "position": [
        0,
        190
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "panel_cream",
          "width": 820,
          "height": 112,
          "depth": 2,
          "type": "Sliced"
         }
        }
       ],
       "children": [
        {
         "name": "name",
         "layer": 5,
         "position": [
          -300,
          0
         ],
         "components": [
          {
           "Label": {
            "text": "",
            "fontSize": 30,
            "depth": 4,
            "color": "#5a3b1c",
            "width": 190,
            "overflow": "ShrinkContent",
            "height": 46
           }
          },
          {
           "CgUILanguageText": {
            "key": "parent_content1_1"
           }
          }
         ]
        },
        {
         "name": "go_bar1",
         "layer": 5,
         "position": [
          20,
          0
         ],
         "components": [
          {
           "Widget": {
            "width": 420,
            "height": 60,
            "depth": 3
           }
          },
          {
           "BoxCollider": {
            "size": [
             420,
             60,
             1
            ]
           }
          },
          {
           "Slider": {
            "foreground": {
             "ref": "contents/go_content1/Sprite/go_bar1/fill",
             "component": "Sprite"
            },
            "thumb": {
             "ref": "contents/go_content1/Sprite/go_bar1/thumb"
            }
           }
          },
          {
           "CgProssBar": {
            "bar": {
             "ref": "contents/go_content1/Sprite/go_bar1",
             "component": "Slider"
            }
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
              "sprite": "slider_bg",
              "width": 380,
              "height": 26,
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
              "sprite": "slider_fill",
              "width": 380,
              "height": 26,
              "depth": 4,
              "type": "Sliced"
             }
            }
           ]
          },
          {
           "name": "thumb",
           "layer": 5,
           "position": [
            0,
            0
           ],
           "components": [
            {
             "Sprite": {
              "atlas": "Common",
              "sprite": "slider_thumb",
              "width": 58,
              "height": 58,
              "depth": 6
             }
            },
            {
             "BoxCollider": {
              "size": [
               58,
               58,
               1
              ]
             }
            }
           ]
          }
         ]
        },
        {
         "name": "lab_bar1",
         "layer": 5,
         "position": [
          320,
          0
         ],
         "components": [
          {
           "Label": {
            "text": "",
            "fontSize": 30,
            "depth": 4,
            "color": "#2e6db5",
            "width": 130,
            "overflow": "ShrinkContent",
            "height": 46
           }
          }
         ]
        }
       ]
      },
      {
       "name": "Sprite (1)",
       "layer": 5,
       "position": [
        0,
        60
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "panel_cream",
          "width": 820,
          "height": 112,
          "depth": 2,
          "type": "Sliced"
         }
        }
       ],
       "children": [
        {
         "name": "name",
         "layer": 5,
         "position": [
          -300,
          0
         ],
         "components": [
          {
           "Label": {
            "text": "",
            "fontSize": 30,
            "depth": 4,
            "color": "#5a3b1c",
            "width": 190,
            "overflow": "ShrinkContent",
            "height": 46
           }
          },
          {
           "CgUILanguageText": {
            "key": "parent_content1_2"
           }
          }
         ]
        },
        {
         "name": "go_bar2",
         "layer": 5,
         "position": [
          20,
          0
         ],
         "components": [
          {
           "Widget": {
            "width": 420,
            "height": 60,
            "depth": 3
           }
          },
          {
           "BoxCollider": {
            "size": [
             420,
             60,
             1
            ]
           }
          },
          {
           "Slider": {
            "foreground": {
             "ref": "contents/go_content1/Sprite (1)/go_bar2/fill",
             "component": "Sprite"
            },
            "thumb": {
             "ref": "contents/go_content1/Sprite (1)/go_bar2/thumb"
            }
           }
          },
          {
           "CgProssBar": {
            "bar": {
             "ref": "contents/go_content1/Sprite (1)/go_bar2",
             "component": "Slider"
            },
            "txt": {
             "ref": "contents/go_content1/Sprite (1)/lab_bar2",
             "component": "Label"
            },
            "form": "Value",
            "showText": "{0}"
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
              "sprite": "slider_bg",
              "width": 380,
              "height": 26,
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
              "sprite": "slider_fill",
              "width": 380,
              "height": 26,
              "depth": 4,
              "type": "Sliced"
             }
            }
           ]
          },
          {
           "name": "thumb",
           "layer": 5,
           "position": [
            0,
            0
           ],
           "components": [
            {
             "Sprite": {
              "atlas": "Common",
              "sprite": "slider_thumb",
              "width": 58,
              "height": 58,
              "depth": 6
             }
            },
            {
             "BoxCollider": {
              "size": [
               58,
               58,
               1
              ]
             }
            }
           ]
          }
         ]
        },
        {
         "name": "lab_bar2",
         "layer": 5,
         "position": [
          320,
          0
         ],
         "components": [
          {
           "Label": {
            "text": "",
            "fontSize": 30,
            "depth": 4,
            "color": "#2e6db5",
            "width": 130,
            "overflow": "ShrinkContent",
            "height": 46
           }
          }
         ]
        }
       ]
      },
      {
       "name": "Sprite (2)",
       "layer": 5,
       "position": [
        0,
        -70
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "panel_cream",
          "width": 820,
          "height": 112,
          "depth": 2,
          "type": "Sliced"
         }
        }
       ],
       "children": [
        {
         "name": "name",
         "layer": 5,
         "position": [
          -300,
          0
         ],
         "components": [
          {
           "Label": {
            "text": "",
            "fontSize": 30,
            "depth": 4,
            "color": "#5a3b1c",
            "width": 190,
            "overflow": "ShrinkContent",
            "height": 46
           }
          },
          {
           "CgUILanguageText": {
            "key": "parent_content1_3"
           }
          }
         ]
        },
        {
         "name": "from",
         "layer": 5,
         "position": [
          -150,
          0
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
            "key": "parent_content1_4"
           }
          }
         ]
        },
        {
         "name": "pop_start",
         "layer": 5,
         "position": [
          -30,
          0
         ],
         "components": [
          {
           "Sprite": {
            "atlas": "Common",
            "sprite": "rounded",
            "width": 170,
            "height": 60,
            "depth": 4,
            "type": "Sliced",
            "color": "#ffffff"
           }
          },
          {
           "BoxCollider": {
            "size": [
             170,
             60,
             1
            ]
           }
          },
          {
           "PopupList": {
            "atlas": "Common",
            "backgroundSprite": "panel_cream",
            "highlightSprite": "rounded",
            "fontSize": 26,
            "textColor": "#5a3b1c",
            "highlightColor": "#ffe3a8",
            "textLabel": {
             "ref": "contents/go_content1/Sprite (2)/pop_start/lab_start",
             "component": "Label"
            },
            "position": "Auto"
           }
          }
         ],
         "children": [
          {
           "name": "lab_start",
           "layer": 5,
           "position": [
            -10,
            0
           ],
           "components": [
            {
             "Label": {
              "text": "",
              "fontSize": 28,
              "depth": 5,
              "color": "#5a3b1c",
              "width": 126,
              "overflow": "ShrinkContent",
              "height": 44
             }
            }
           ]
          },
          {
           "name": "arrow",
           "layer": 5,
           "position": [
            65,
            0
           ],
           "components": [
            {
             "Label": {
              "text": "▼",
              "fontSize": 18,
              "depth": 5,
              "color": "#b07a3c"
             }
            }
           ]
          }
         ]
        },
        {
         "name": "to",
         "layer": 5,
         "position": [
          110,
          0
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
            "key": "parent_content1_5"
           }
          }
         ]
        },
        {
         "name": "pop_end",
         "layer": 5,
         "position": [
          230,
          0
         ],
         "components": [
          {
           "Sprite": {
            "atlas": "Common",
            "sprite": "rounded",
            "width": 170,
            "height": 60,
            "depth": 4,
            "type": "Sliced",
            "color": "#ffffff"
           }
          },
          {
           "BoxCollider": {
            "size": [
             170,
             60,
             1
            ]
           }
          },
          {
           "PopupList": {
            "atlas": "Common",
            "backgroundSprite": "panel_cream",
            "highlightSprite": "rounded",
            "fontSize": 26,
            "textColor": "#5a3b1c",
            "highlightColor": "#ffe3a8",
            "textLabel": {
             "ref": "contents/go_content1/Sprite (2)/pop_end/lab_end",
             "component": "Label"
            },
            "position": "Auto"
           }
          }
         ],
         "children": [
          {
           "name": "lab_end",
           "layer": 5,
           "position": [
            -10,
            0
           ],
           "components": [
            {
             "Label": {
              "text": "",
              "fontSize": 28,
              "depth": 5,
              "color": "#5a3b1c",
              "width": 126,
              "overflow": "ShrinkContent",
              "height": 44
             }
            }
           ]
          },
          {
           "name": "arrow",
           "layer": 5,
           "position": [
            65,
            0
           ],
           "components": [
            {
             "Label": {
              "text": "▼",
              "fontSize": 18,
              "depth": 5,
              "color": "#b07a3c"
             }
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "Sprite (3)",
       "layer": 5,
       "position": [
        0,
        -200
       ],
       "components": [
        {
         "Sprite": {
          "atlas": "Common",
          "sprite": "panel_cream",
          "width": 820,
          "height": 112,
          "depth": 2,
          "type": "Sliced"
         }
        }
       ],
       "children": [
        {
         "name": "voiceName",
         "layer": 5,
         "position": [
          -300,
          0
         ],
         "components": [
          {
           "Label": {
            "text": "",
            "fontSize": 30,
            "depth": 4,
            "color": "#5a3b1c",
            "width": 190,
            "overflow": "ShrinkContent",
            "height": 46
           }
          },
          {
           "CgUILanguageText": {
            "key": "parent_voice_title"
           }
          }
         ]
        },
        {
         "name": "pop_voice",
         "layer": 5,
         "position": [
          -110,
          0
         ],
         "components": [
          {
           "Sprite": {
            "atlas": "Common",
            "sprite": "rounded",
            "width": 230,
            "height": 60,
            "depth": 4,
            "type": "Sliced",
            "color": "#ffffff"
           }
          },
          {
           "BoxCollider": {
            "size": [
             230,
             60,
             1
            ]
           }
          },
          {
           "PopupList": {
            "atlas": "Common",
            "backgroundSprite": "panel_cream",
            "highlightSprite": "rounded",
            "fontSize": 26,
            "textColor": "#5a3b1c",
            "highlightColor": "#ffe3a8",
            "textLabel": {
             "ref": "contents/go_content1/Sprite (3)/pop_voice/lab_voice",
             "component": "Label"
            },
            "position": "Auto"
           }
          }
         ],
         "children": [
          {
           "name": "lab_voice",
           "layer": 5,
           "position": [
            -10,
            0
           ],
           "components": [
            {
             "Label": {
              "text": "",
              "fontSize": 28,
              "depth": 5,
              "color": "#5a3b1c",
              "width": 186,
              "overflow": "ShrinkContent",
              "height": 44
             }
            }
           ]
          },
          {
           "name": "arrow",
           "layer": 5,
           "position": [
            95,
            0
           ],
           "components": [
            {
             "Label": {
              "text": "▼",
              "fontSize": 18,
              "depth": 5,
              "color": "#b07a3c"
             }
            }
           ]
          }
         ]
        },
        {
         "name": "textName",
         "layer": 5,
         "position": [
          60,
          0
         ],
         "components": [
          {
           "Label": {
            "text": "",
            "fontSize": 30,
            "depth": 4,
            "color": "#5a3b1c"
           }
          },
          {
           "CgUILanguageText": {
            "key": "parent_text_title"
           }
          }
         ]
        },
        {
         "name": "pop_text",
         "layer": 5,
         "position": [
          230,
          0
         ],
         "components": [
          {
           "Sprite": {
            "atlas": "Common",
            "sprite": "rounded",
            "width": 200,
            "height": 60,
            "depth": 4,
            "type": "Sliced",
            "color": "#ffffff"
           }
          },
          {
           "BoxCollider": {
            "size": [
             200,
             60,
             1
            ]
           }
          },
          {
           "PopupList": {
            "atlas": "Common",
            "backgroundSprite": "panel_cream",
            "highlightSprite": "rounded",
            "fontSize": 26,
            "textColor": "#5a3b1c",
            "highlightColor": "#ffe3a8",
            "textLabel": {
             "ref": "contents/go_content1/Sprite (3)/pop_text/lab_text",
             "component": "Label"
            },
            "position": "Auto"
           }
          }
         ],
         "children": [
          {
           "name": "lab_text",
           "layer": 5,
           "position": [
            -10,
            0
           ],
           "components": [
            {
             "Label": {
              "text": "",
              "fontSize": 28,
              "depth": 5,
              "color": "#5a3b1c",
              "width": 156,
              "overflow": "ShrinkContent",
              "height": 44
             }
            }
           ]
          },
          {
           "name": "arrow",
           "layer": 5,
           "position": [
            80,
            0
           ],
           "components": [
            {
             "Label": {
              "text": "▼",
              "fontSize": 18,
              "depth": 5,
              "color": "#b07a3c"
             }
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "go_content3",
     "layer": 5,
     "children": [
      {
       "name": "statTitle",
       "layer": 5,
       "position": [
        0,
        250
       ],
       "components": [
        {
         "Label": {
          "text": "",
          "fontSize": 30,
          "depth": 4,
          "color": "#5a3b1c"
         }
        },
        {
         "CgUILanguageText": {
          "key": "parent_stat_title"
         }
        }
       ]
      },
      {
       "name": "ReportView",
       "layer": 5,
       "position": [
        -390,
        40
       ],
       "components": [
        {
         "CgReportView": {
          "listObj": {
           "ref": "contents/go_content3/ReportView/listObj"
          },
          "item": {
           "ref": "contents/go_content3/ReportView/listObj/Scroll View/Grid/Item",
           "component": "ReportViewItem"
          },
          "bg": {
           "ref": "contents/go_content3/ReportView/bg",
           "component": "Sprite"
          },
          "line": {
           "ref": "contents/go_content3/ReportView/line"
          },
          "leftLine": {
           "ref": "contents/go_content3/ReportView/line/leftLine",
           "component": "Sprite"
          },
          "bottomLine": {
           "ref": "contents/go_content3/ReportView/line/bottomLine",
           "component": "Sprite"
          },
          "referenceLines": {
           "ref": "contents/go_content3/ReportView/referenceLines"
          },
          "grid": {
           "ref": "contents/go_content3/ReportView/listObj/Scroll View/Grid",
           "component": "Grid"
          },
          "width": 800,
          "height": 170,
          "itemSpace": 53,
          "max": 1
         }
        }
       ],
       "children": [
        {
         "name": "bg",
         "layer": 5,
         "position": [
          400.0,
          85.0
         ],
         "components": [
          {
           "Sprite": {
            "atlas": "Common",
            "sprite": "white",
            "width": 800,
            "height": 170,
            "depth": 2,
            "pivot": "BottomLeft",
            "color": "#fff6e0",
            "alpha": 0.9
           }
          }
         ]
        },
        {
         "name": "line",
         "layer": 5,
         "position": [
          0,
          0
         ],
         "children": [
          {
           "name": "leftLine",
           "layer": 5,
           "position": [
            0.0,
            85.0
           ],
           "components": [
            {
             "Sprite": {
              "atlas": "Common",
              "sprite": "white",
              "width": 3,
              "height": 170,
              "depth": 4,
              "pivot": "Bottom",
              "color": "#b07a3c"
             }
            }
           ]
          },
          {
           "name": "bottomLine",
           "layer": 5,
           "position": [
            400.0,
            0.0
           ],
           "components": [
            {
             "Sprite": {
              "atlas": "Common",
              "sprite": "white",
              "width": 800,
              "height": 3,
              "depth": 4,
              "pivot": "Left",
              "color": "#b07a3c"
             }
            }
           ]
          }
         ]
        },
        {
         "name": "referenceLines",
         "layer": 5,
         "position": [
          0,
          0
         ],
         "children": [
          {
           "name": "line0",
           "layer": 5,
           "position": [
            0,
            0
           ],
           "components": [
            {
             "ReportViewReferenceLine": {
              "txt": {
               "ref": "contents/go_content3/ReportView/referenceLines/line0/txt",
               "component": "Label"
              },
              "widget": {
               "ref": "contents/go_content3/ReportView/referenceLines/line0/widget",
               "component": "Sprite"
              },
              "value": 2
             }
            }
           ],
           "children": [
            {
             "name": "widget",
             "layer": 5,
             "position": [
              400.0,
              0.0
             ],
             "components": [
              {
               "Sprite": {
                "atlas": "Common",
                "sprite": "white",
                "width": 800,
                "height": 2,
                "depth": 3,
                "pivot": "Left",
                "color": "#b07a3c",
                "alpha": 0.35
               }
              }
             ]
            },
            {
             "name": "txt",
             "layer": 5,
             "position": [
              -12,
              0
             ],
             "components": [
              {
               "Label": {
                "text": "",
                "fontSize": 18,
                "depth": 4,
                "color": "#b07a3c",
                "pivot": "Right"
               }
              }
             ]
            }
           ]
          },
          {
           "name": "line1",
           "layer": 5,
           "position": [
            0,
            0
           ],
           "components": [
            {
             "ReportViewReferenceLine": {
              "txt": {
               "ref": "contents/go_content3/ReportView/referenceLines/line1/txt",
               "component": "Label"
              },
              "widget": {
               "ref": "contents/go_content3/ReportView/referenceLines/line1/widget",
               "component": "Sprite"
              },
              "value": 1
             }
            }
           ],
           "children": [
            {
             "name": "widget",
             "layer": 5,
             "position": [
              400.0,
              0.0
             ],
             "components": [
              {
               "Sprite": {
                "atlas": "Common",
                "sprite": "white",
                "width": 800,
                "height": 2,
                "depth": 3,
                "pivot": "Left",
                "color": "#b07a3c",
                "alpha": 0.35
               }
              }
             ]
            },
            {
             "name": "txt",
             "layer": 5,
             "position": [
              -12,
              0
             ],
             "components": [
              {
               "Label": {
                "text": "",
                "fontSize": 18,
                "depth": 4,
                "color": "#b07a3c",
                "pivot": "Right"
               }
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "listObj",
         "layer": 5,
         "position": [
          0,
          0
         ],
         "children": [
          {
           "name": "Scroll View",
           "layer": 5,
           "position": [
            400.0,
            85.0
           ],
           "components": [
            {
             "Widget": {
              "width": 800,
              "height": 170,
              "depth": 3
             }
            }
           ],
           "children": [
            {
             "name": "Grid",
             "layer": 5,
             "position": [
              -373.5,
              0
             ],
             "components": [
              {
               "Grid": {
                "arrangement": "Horizontal",
                "cellWidth": 53,
                "cellHeight": 170,
                "maxPerLine": 0,
                "pivot": "Left",
                "hideInactive": true
               }
              }
             ],
             "children": [
              {
               "name": "Item",
               "layer": 5,
               "active": false,
               "position": [
                0,
                0
               ],
               "components": [
                {
                 "Widget": {
                  "width": 49,
                  "height": 170,
                  "depth": 4
                 }
                },
                {
                 "ReportViewItem": {
                  "title": {
                   "ref": "contents/go_content3/ReportView/listObj/Scroll View/Grid/Item/title",
                   "component": "Label"
                  },
                  "bar": {
                   "ref": "contents/go_content3/ReportView/listObj/Scroll View/Grid/Item/bar",
                   "component": "CgProssBar"
                  },
                  "widget": {
                   "ref": "contents/go_content3/ReportView/listObj/Scroll View/Grid/Item"
                  }
                 }
                }
               ],
               "children": [
                {
                 "name": "bar",
                 "layer": 5,
                 "position": [
                  0,
                  0
                 ],
                 "components": [
                  {
                   "Widget": {
                    "width": 30,
                    "height": 170,
                    "depth": 4
                   }
                  },
                  {
                   "ProgressBar": {
                    "foreground": {
                     "ref": "contents/go_content3/ReportView/listObj/Scroll View/Grid/Item/bar/fill",
                     "component": "Sprite"
                    },
                    "fillDirection": "BottomToTop",
                    "value": 0
                   }
                  },
                  {
                   "CgProssBar": {
                    "bar": {
                     "ref": "contents/go_content3/ReportView/listObj/Scroll View/Grid/Item/bar",
                     "component": "ProgressBar"
                    },
                    "txt": {
                     "ref": "contents/go_content3/ReportView/listObj/Scroll View/Grid/Item/bar/value",
                     "component": "Label"
                    },
                    "form": "Value",
                    "textShowType": "Fit",
                    "dir": "Vertical",
                    "offsetX": 0,
                    "offsetY": 14,
                    "showText": "{0}"
                   }
                  }
                 ],
                 "children": [
                  {
                   "name": "fill",
                   "layer": 5,
                   "position": [
                    0.0,
                    0.0
                   ],
                   "components": [
                    {
                     "Sprite": {
                      "atlas": "Common",
                      "sprite": "bar",
                      "width": 30,
                      "height": 170,
                      "depth": 5,
                      "type": "Sliced",
                      "pivot": "Bottom",
                      "color": "#7fc3ff"
                     }
                    }
                   ]
                  },
                  {
                   "name": "value",
                   "layer": 5,
                   "position": [
                    0,
                    0
                   ],
                   "components": [
                    {
                     "Label": {
                      "text": "",
                      "fontSize": 20,
                      "depth": 6,
                      "color": "#2e6db5"
                     }
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "title",
                 "layer": 5,
                 "position": [
                  0,
                  -105.0
                 ],
                 "components": [
                  {
                   "Label": {
                    "text": "",
                    "fontSize": 17,
                    "depth": 5,
                    "color": "#5a3b1c",
                    "width": 51,
                    "overflow": "ShrinkContent",
                    "height": 33
                   }
                  }
                 ]
                }
               ]
              }
             ]
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "weekTitle",
       "layer": 5,
       "position": [
        0,
        -30
       ],
       "components": [
        {
         "Label": {
          "text": "",
          "fontSize": 28,
          "depth": 4,
          "color": "#5a3b1c"
         }
        },
        {
         "CgUILanguageText": {
          "key": "parent_week_title"
         }
        }
       ]
      },
      {
       "name": "WeekView",
       "layer": 5,
       "position": [
        -390,
        -215
       ],
       "components": [
        {
         "CgReportView": {
          "listObj": {
           "ref": "contents/go_content3/WeekView/listObj"
          },
          "item": {
           "ref": "contents/go_content3/WeekView/listObj/Scroll View/Grid/Item",
           "component": "ReportViewItem"
          },
          "bg": {
           "ref": "contents/go_content3/WeekView/bg",
           "component": "Sprite"
          },
          "line": {
           "ref": "contents/go_content3/WeekView/line"
          },
          "leftLine": {
           "ref": "contents/go_content3/WeekView/line/leftLine",
           "component": "Sprite"
          },
          "bottomLine": {
           "ref": "contents/go_content3/WeekView/line/bottomLine",
           "component": "Sprite"
          },
          "referenceLines": {
           "ref": "contents/go_content3/WeekView/referenceLines"
          },
          "grid": {
           "ref": "contents/go_content3/WeekView/listObj/Scroll View/Grid",
           "component": "Grid"
          },
          "width": 800,
          "height": 130,
          "itemSpace": 114,
          "max": 1
         }
        }
       ],
       "children": [
        {
         "name": "bg",
         "layer": 5,
         "position": [
          400.0,
          65.0
         ],
         "components": [
          {
           "Sprite": {
            "atlas": "Common",
            "sprite": "white",
            "width": 800,
            "height": 130,
            "depth": 2,
            "pivot": "BottomLeft",
            "color": "#fff6e0",
            "alpha": 0.9
           }
          }
         ]
        },
        {
         "name": "line",
         "layer": 5,
         "position": [
          0,
          0
         ],
         "children": [
          {
           "name": "leftLine",
           "layer": 5,
           "position": [
            0.0,
            65.0
           ],
           "components": [
            {
             "Sprite": {
              "atlas": "Common",
              "sprite": "white",
              "width": 3,
              "height": 130,
              "depth": 4,
              "pivot": "Bottom",
              "color": "#b07a3c"
             }
            }
           ]
          },
          {
           "name": "bottomLine",
           "layer": 5,
           "position": [
            400.0,
            0.0
           ],
           "components": [
            {
             "Sprite": {
              "atlas": "Common",
              "sprite": "white",
              "width": 800,
              "height": 3,
              "depth": 4,
              "pivot": "Left",
              "color": "#b07a3c"
             }
            }
           ]
          }
         ]
        },
        {
         "name": "referenceLines",
         "layer": 5,
         "position": [
          0,
          0
         ],
         "children": [
          {
           "name": "line0",
           "layer": 5,
           "position": [
            0,
            0
           ],
           "components": [
            {
             "ReportViewReferenceLine": {
              "txt": {
               "ref": "contents/go_content3/WeekView/referenceLines/line0/txt",
               "component": "Label"
              },
              "widget": {
               "ref": "contents/go_content3/WeekView/referenceLines/line0/widget",
               "component": "Sprite"
              },
              "value": 2
             }
            }
           ],
           "children": [
            {
             "name": "widget",
             "layer": 5,
             "position": [
              400.0,
              0.0
             ],
             "components": [
              {
               "Sprite": {
                "atlas": "Common",
                "sprite": "white",
                "width": 800,
                "height": 2,
                "depth": 3,
                "pivot": "Left",
                "color": "#b07a3c",
                "alpha": 0.35
               }
              }
             ]
            },
            {
             "name": "txt",
             "layer": 5,
             "position": [
              -12,
              0
             ],
             "components": [
              {
               "Label": {
                "text": "",
                "fontSize": 18,
                "depth": 4,
                "color": "#b07a3c",
                "pivot": "Right"
               }
              }
             ]
            }
           ]
          },
          {
           "name": "line1",
           "layer": 5,
           "position": [
            0,
            0
           ],
           "components": [
            {
             "ReportViewReferenceLine": {
              "txt": {
               "ref": "contents/go_content3/WeekView/referenceLines/line1/txt",
               "component": "Label"
              },
              "widget": {
               "ref": "contents/go_content3/WeekView/referenceLines/line1/widget",
               "component": "Sprite"
              },
              "value": 1
             }
            }
           ],
           "children": [
            {
             "name": "widget",
             "layer": 5,
             "position": [
              400.0,
              0.0
             ],
             "components": [
              {
               "Sprite": {
                "atlas": "Common",
                "sprite": "white",
                "width": 800,
                "height": 2,
                "depth": 3,
                "pivot": "Left",
                "color": "#b07a3c",
                "alpha": 0.35
               }
              }
             ]
            },
            {
             "name": "txt",
             "layer": 5,
             "position": [
              -12,
              0
             ],
             "components": [
              {
               "Label": {
                "text": "",
                "fontSize": 18,
                "depth": 4,
                "color": "#b07a3c",
                "pivot": "Right"
               }
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "listObj",
         "layer": 5,
         "position": [
          0,
          0
         ],
         "children": [
          {
           "name": "Scroll View",
           "layer": 5,
           "position": [
            400.0,
            65.0
           ],
           "components": [
            {
             "Widget": {
              "width": 800,
              "height": 130,
              "depth": 3
             }
            }
           ],
           "children": [
            {
             "name": "Grid",
             "layer": 5,
             "position": [
              -343.0,
              0
             ],
             "components": [
              {
               "Grid": {
                "arrangement": "Horizontal",
                "cellWidth": 114,
                "cellHeight": 130,
                "maxPerLine": 0,
                "pivot": "Left",
                "hideInactive": true
               }
              }
             ],
             "children": [
              {
               "name": "Item",
               "layer": 5,
               "active": false,
               "position": [
                0,
                0
               ],
               "components": [
                {
                 "Widget": {
                  "width": 110,
                  "height": 130,
                  "depth": 4
                 }
                },
                {
                 "ReportViewItem": {
                  "title": {
                   "ref": "contents/go_content3/WeekView/listObj/Scroll View/Grid/Item/title",
                   "component": "Label"
                  },
                  "bar": {
                   "ref": "contents/go_content3/WeekView/listObj/Scroll View/Grid/Item/bar",
                   "component": "CgProssBar"
                  },
                  "widget": {
                   "ref": "contents/go_content3/WeekView/listObj/Scroll View/Grid/Item"
                  }
                 }
                }
               ],
               "children": [
                {
                 "name": "bar",
                 "layer": 5,
                 "position": [
                  0,
                  0
                 ],
                 "components": [
                  {
                   "Widget": {
                    "width": 44,
                    "height": 130,
                    "depth": 4
                   }
                  },
                  {
                   "ProgressBar": {
                    "foreground": {
                     "ref": "contents/go_content3/WeekView/listObj/Scroll View/Grid/Item/bar/fill",
                     "component": "Sprite"
                    },
                    "fillDirection": "BottomToTop",
                    "value": 0
                   }
                  },
                  {
                   "CgProssBar": {
                    "bar": {
                     "ref": "contents/go_content3/WeekView/listObj/Scroll View/Grid/Item/bar",
                     "component": "ProgressBar"
                    },
                    "txt": {
                     "ref": "contents/go_content3/WeekView/listObj/Scroll View/Grid/Item/bar/value",
                     "component": "Label"
                    },
                    "form": "Value",
                    "textShowType": "Fit",
                    "dir": "Vertical",
                    "offsetX": 0,
                    "offsetY": 14,
                    "showText": "{0}"
                   }
                  }
                 ],
                 "children": [
                  {
                   "name": "fill",
                   "layer": 5,
                   "position": [
                    0.0,
                    0.0
                   ],
                   "components": [
                    {
                     "Sprite": {
                      "atlas": "Common",
                      "sprite": "bar",
                      "width": 44,
                      "height": 130,
                      "depth": 5,
                      "type": "Sliced",
                      "pivot": "Bottom",
                      "color": "#7fc3ff"
                     }
                    }
                   ]
                  },
                  {
                   "name": "value",
                   "layer": 5,
                   "position": [
                    0,
                    0
                   ],
                   "components": [
                    {
                     "Label": {
                      "text": "",
                      "fontSize": 20,
                      "depth": 6,
                      "color": "#2e6db5"
                     }
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "title",
                 "layer": 5,
                 "position": [
                  0,
                  -85.0
                 ],
                 "components": [
                  {
                   "Label": {
                    "text": "",
                    "fontSize": 17,
                    "depth": 5,
                    "color": "#5a3b1c",
                    "width": 112,
                    "overflow": "ShrinkContent",
                    "height": 33
                   }
                  }
                 ]
                }
               ]
              }
             ]
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "go_content2",
     "layer": 5,
     "children": [
      {
       "name": "follow",
       "layer": 5,
       "position": [
        -200,
        215
       ],
       "components": [
        {
         "Label": {
          "text": "",
          "fontSize": 30,
          "depth": 4,
          "color": "#5a3b1c"
         }
        },
        {
         "CgUILanguageText": {
          "key": "parent_about_follow"
         }
        }
       ]
      },
      {
       "name": "qrcode",
       "layer": 5,
       "position": [
        -200,
        20
       ],
       "components": [
        {
         "Texture": {
          "texture": "Texture/aboutus/qrcode",
          "width": 300,
          "height": 300,
          "depth": 4
         }
        },
        {
         "BoxCollider": {
          "size": [
           300,
           300,
           1
          ]
         }
        }
       ],
       "children": [
        {
         "name": "btn_copy",
         "layer": 5,
         "position": [
          0,
          -215
         ],
         "components": [
          {
           "Sprite": {
            "atlas": "Common",
            "sprite": "btn_blue",
            "width": 280,
            "height": 76,
            "depth": 4,
            "type": "Sliced"
           }
          },
          {
           "BoxCollider": {
            "size": [
             280,
             76,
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
              "fontSize": 30,
              "depth": 5,
              "color": "#ffffff",
              "width": 250,
              "overflow": "ShrinkContent",
              "height": 46
             }
            },
            {
             "CgUILanguageText": {
              "key": "parent_about_copy"
             }
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "Sprite (2)",
       "layer": 5,
       "position": [
        220,
        0
       ],
       "children": [
        {
         "name": "btn_share",
         "layer": 5,
         "position": [
          0,
          110
         ],
         "components": [
          {
           "Sprite": {
            "atlas": "Common",
            "sprite": "btn_share",
            "width": 140,
            "height": 140,
            "depth": 4
           }
          },
          {
           "BoxCollider": {
            "size": [
             140,
             140,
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
        },
        {
         "name": "shareName",
         "layer": 5,
         "position": [
          0,
          20
         ],
         "components": [
          {
           "Label": {
            "text": "",
            "fontSize": 30,
            "depth": 4,
            "color": "#5a3b1c"
           }
          },
          {
           "CgUILanguageText": {
            "key": "parent_about_share"
           }
          }
         ]
        },
        {
         "name": "btn_star",
         "layer": 5,
         "position": [
          0,
          -100
         ],
         "components": [
          {
           "Sprite": {
            "atlas": "Common",
            "sprite": "btn_rate",
            "width": 140,
            "height": 140,
            "depth": 4
           }
          },
          {
           "BoxCollider": {
            "size": [
             140,
             140,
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
        },
        {
         "name": "rateName",
         "layer": 5,
         "position": [
          0,
          -190
         ],
         "components": [
          {
           "Label": {
            "text": "",
            "fontSize": 30,
            "depth": 4,
            "color": "#5a3b1c"
           }
          },
          {
           "CgUILanguageText": {
            "key": "parent_about_rate"
           }
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "go_content4",
     "layer": 5,
     "children": [
      {
       "name": "recTitle",
       "layer": 5,
       "position": [
        0,
        230
       ],
       "components": [
        {
         "Label": {
          "text": "",
          "fontSize": 32,
          "depth": 4,
          "color": "#5a3b1c"
         }
        },
        {
         "CgUILanguageText": {
          "key": "parent_recommend_title"
         }
        }
       ]
      },
      {
       "name": "listInter",
       "layer": 5,
       "position": [
        0,
        0
       ],
       "children": [
        {
         "name": "Scroll View",
         "layer": 5,
         "position": [
          0,
          0
         ],
         "components": [
          {
           "Panel": {
            "clipping": "Clip",
            "clipRegion": [
             0,
             0,
             820,
             400
            ]
           }
          },
          {
           "Widget": {
            "width": 800,
            "height": 380,
            "depth": 3
           }
          },
          {
           "BoxCollider": {
            "size": [
             800,
             380,
             1
            ]
           }
          },
          {
           "ScrollView": {
            "movement": "Horizontal",
            "disableDragIfFits": true
           }
          }
         ],
         "children": [
          {
           "name": "Grid",
           "layer": 5,
           "position": [
            -320,
            0
           ],
           "components": [
            {
             "Grid": {
              "arrangement": "Horizontal",
              "cellWidth": 200,
              "cellHeight": 260,
              "maxPerLine": 0,
              "pivot": "Left",
              "hideInactive": true
             }
            }
           ],
           "children": [
            {
             "name": "Item",
             "layer": 5,
             "active": false,
             "position": [
              0,
              0
             ],
             "components": [
              {
               "Widget": {
                "width": 190,
                "height": 270,
                "depth": 4
               }
              },
              {
               "ParentCenterItem": {
                "com": {
                 "ref": "contents/go_content4/listInter/Scroll View/Grid/Item",
                 "component": "InterpolateNewComponent"
                }
               }
              },
              {
               "InterpolateNewComponent": {
                "title": {
                 "ref": "contents/go_content4/listInter/Scroll View/Grid/Item/name",
                 "component": "Label"
                },
                "rawImg": {
                 "ref": "contents/go_content4/listInter/Scroll View/Grid/Item/icon",
                 "component": "Texture"
                },
                "state1": {
                 "ref": "contents/go_content4/listInter/Scroll View/Grid/Item/new"
                },
                "state2": {
                 "ref": "contents/go_content4/listInter/Scroll View/Grid/Item/hot"
                },
                "adIcon": {
                 "ref": "contents/go_content4/listInter/Scroll View/Grid/Item/ad"
                },
                "btnInstall": {
                 "ref": "contents/go_content4/listInter/Scroll View/Grid/Item/btn_install",
                 "component": "Sprite"
                }
               }
              }
             ],
             "children": [
              {
               "name": "frame",
               "layer": 5,
               "position": [
                0,
                0
               ],
               "components": [
                {
                 "Sprite": {
                  "atlas": "Common",
                  "sprite": "panel_cream",
                  "width": 190,
                  "height": 270,
                  "depth": 4,
                  "type": "Sliced"
                 }
                }
               ]
              },
              {
               "name": "icon",
               "layer": 5,
               "position": [
                0,
                45
               ],
               "components": [
                {
                 "Texture": {
                  "width": 140,
                  "height": 140,
                  "depth": 5
                 }
                }
               ]
              },
              {
               "name": "new",
               "layer": 5,
               "active": false,
               "position": [
                62,
                108
               ],
               "components": [
                {
                 "Sprite": {
                  "atlas": "Common",
                  "sprite": "badge_new",
                  "width": 64,
                  "height": 40,
                  "depth": 6
                 }
                }
               ]
              },
              {
               "name": "hot",
               "layer": 5,
               "active": false,
               "position": [
                62,
                108
               ],
               "components": [
                {
                 "Sprite": {
                  "atlas": "Common",
                  "sprite": "badge_hot",
                  "width": 64,
                  "height": 40,
                  "depth": 6
                 }
                }
               ]
              },
              {
               "name": "ad",
               "layer": 5,
               "active": false,
               "position": [
                -66,
                108
               ],
               "components": [
                {
                 "Sprite": {
                  "atlas": "Common",
                  "sprite": "badge_ad",
                  "width": 44,
                  "height": 30,
                  "depth": 6
                 }
                }
               ]
              },
              {
               "name": "name",
               "layer": 5,
               "position": [
                0,
                -50
               ],
               "components": [
                {
                 "Label": {
                  "text": "",
                  "fontSize": 24,
                  "depth": 5,
                  "color": "#5a3b1c",
                  "width": 176,
                  "overflow": "ShrinkContent",
                  "height": 40
                 }
                }
               ]
              },
              {
               "name": "btn_install",
               "layer": 5,
               "position": [
                0,
                -100
               ],
               "components": [
                {
                 "Sprite": {
                  "atlas": "Common",
                  "sprite": "btn_green",
                  "width": 150,
                  "height": 52,
                  "depth": 6,
                  "type": "Sliced"
                 }
                },
                {
                 "BoxCollider": {
                  "size": [
                   150,
                   52,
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
                    "fontSize": 24,
                    "depth": 7,
                    "color": "#ffffff"
                   }
                  },
                  {
                   "CgUILanguageText": {
                    "key": "parent_app_get"
                   }
                  }
                 ]
                }
               ]
              }
             ]
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "lab_noApps",
       "layer": 5,
       "position": [
        0,
        0
       ],
       "components": [
        {
         "Label": {
          "text": "",
          "fontSize": 32,
          "depth": 4,
          "color": "#9a7a5a"
         }
        },
        {
         "CgUILanguageText": {
          "key": "parent_no_apps"
         }
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
