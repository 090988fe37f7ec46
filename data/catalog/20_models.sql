-- The panel models and their control kinds. KNX models come in type order, so that a
-- model's position in the model list is its KNX type; RS485 twins are type + 50 with the
-- same name and size. The order of the kinds is the palette's order. An RS485 model offers
-- only the kinds the RS485 panel database has tables for (no thermostat, air meter or RGB).

INSERT INTO panel_use_tab VALUES
    (0, 1, 1),
    (1, 1, 1),
    (2, 1, 0),
    (3, 1, 0),
    (4, 1, 0);

-- TP-A 3.5, 320 x 240, type 0
INSERT INTO ControlUISetting_KNX VALUES
    (1, 'TP-A 3.5', 320, 240, 0, 'switch/开关/Schalter', '60/60', ':/images/3.5_inch_h/icon/switch', ':/images/icons/palette/switch.png', 10, 0, '0/0', 1, 0, '0', '0', '0'),
    (2, 'TP-A 3.5', 320, 240, 0, 'dimming/调光/Dimmer', '60/60', ':/images/3.5_inch_h/icon/dimming', ':/images/icons/palette/dimming.png', 6, 0, '0/0', 1, 0, '0', '0', '0'),
    (3, 'TP-A 3.5', 320, 240, 0, 'curtain/窗帘/Vorhang', '60/60', ':/images/3.5_inch_h/icon/curtain', ':/images/icons/palette/curtain.png', 4, 0, '0/0', 1, 1, 'open/close/stop/back', '72/72,72/72,72/72,40/40', '70/89,44/89|177/89,204/89|124/89|268/186'),
    (4, 'TP-A 3.5', 320, 240, 0, 'scene/场景/Szene', '60/60', ':/images/3.5_inch_h/icon/scene', ':/images/icons/palette/scene.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (5, 'TP-A 3.5', 320, 240, 0, 'customize/自定义/Benutzerdefiniert', '60/60', ':/images/3.5_inch_h/icon/customize', ':/images/icons/palette/customize.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (6, 'TP-A 3.5', 320, 240, 0, 'HVAC/温控器/Thermostat', '320/180', ':/images/3.5_inch_h/icon/thermostat', ':/images/icons/palette/thermostat.png', 1, 1, '0/36', 1, 0, '0', '0', '0'),
    (7, 'TP-A 3.5', 320, 240, 0, 'aircondiction/空调/Klimaanlage', '320/180', ':/images/3.5_inch_h/icon/aircondition', ':/images/icons/palette/aircondition.png', 1, 1, '0/36', 1, 0, '0', '0', '0'),
    (8, 'TP-A 3.5', 320, 240, 0, 'bgMusic/背景音乐/Hintergrundmusik', '320/180', ':/images/3.5_inch_h/icon/music', ':/images/icons/palette/music.png', 1, 1, '0/36', 1, 1, 'bgMusic_second', '320/240', '0/0'),
    (9, 'TP-A 3.5', 320, 240, 0, 'airMeter/空气质量/Luftgütemesser', '320/180', ':/images/3.5_inch_h/icon/airmeter', ':/images/icons/palette/airmeter.png', 1, 1, '0/36', 1, 0, '0', '0', '0'),
    (10, 'TP-A 3.5', 320, 240, 0, 'RGB/RGB调光/RGB-Dimmer', '320/180', ':/images/3.5_inch_h/icon/rgb', ':/images/icons/palette/rgb.png', 1, 1, '0/36', 1, 0, '0', '0', '0');

-- TP-B 4.3, 480 x 800, type 1
INSERT INTO ControlUISetting_KNX VALUES
    (11, 'TP-B 4.3', 480, 800, 1, 'switch/开关/Schalter', '96/96', ':/images/4.3_inch_v/icon/switch', ':/images/icons/palette/switch.png', 10, 0, '0/0', 1, 0, '0', '0', '0'),
    (12, 'TP-B 4.3', 480, 800, 1, 'dimming/调光/Dimmer', '96/96', ':/images/4.3_inch_v/icon/dimming', ':/images/icons/palette/dimming.png', 6, 0, '0/0', 1, 0, '0', '0', '0'),
    (13, 'TP-B 4.3', 480, 800, 1, 'curtain/窗帘/Vorhang', '96/96', ':/images/4.3_inch_v/icon/curtain', ':/images/icons/palette/curtain.png', 4, 0, '0/0', 1, 1, 'open/close/stop/back', '116/116,116/116,116/116,64/64', '102/330,62/330|262/330,302/330|182/330|404/722'),
    (14, 'TP-B 4.3', 480, 800, 1, 'scene/场景/Szene', '96/96', ':/images/4.3_inch_v/icon/scene', ':/images/icons/palette/scene.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (15, 'TP-B 4.3', 480, 800, 1, 'customize/自定义/Benutzerdefiniert', '96/96', ':/images/4.3_inch_v/icon/customize', ':/images/icons/palette/customize.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (16, 'TP-B 4.3', 480, 800, 1, 'HVAC/温控器/Thermostat', '480/660', ':/images/4.3_inch_v/icon/thermostat', ':/images/icons/palette/thermostat.png', 1, 1, '0/70', 1, 0, '0', '0', '0'),
    (17, 'TP-B 4.3', 480, 800, 1, 'aircondiction/空调/Klimaanlage', '480/660', ':/images/4.3_inch_v/icon/aircondition', ':/images/icons/palette/aircondition.png', 1, 1, '0/70', 1, 0, '0', '0', '0'),
    (18, 'TP-B 4.3', 480, 800, 1, 'bgMusic/背景音乐/Hintergrundmusik', '480/660', ':/images/4.3_inch_v/icon/music', ':/images/icons/palette/music.png', 1, 1, '0/70', 1, 1, 'bgMusic_second', '480/420', '0/110'),
    (19, 'TP-B 4.3', 480, 800, 1, 'airMeter/空气质量/Luftgütemesser', '480/660', ':/images/4.3_inch_v/icon/airmeter', ':/images/icons/palette/airmeter.png', 1, 1, '0/70', 1, 0, '0', '0', '0'),
    (20, 'TP-B 4.3', 480, 800, 1, 'RGB/RGB调光/RGB-Dimmer', '480/660', ':/images/4.3_inch_v/icon/rgb', ':/images/icons/palette/rgb.png', 1, 1, '0/70', 1, 0, '0', '0', '0');

-- TP-C 7, 800 x 480, type 2
INSERT INTO ControlUISetting_KNX VALUES
    (21, 'TP-C 7', 800, 480, 2, 'switch/开关/Schalter', '100/100', ':/images/7_inch_h/icon/switch', ':/images/icons/palette/switch.png', 10, 0, '0/0', 1, 0, '0', '0', '0'),
    (22, 'TP-C 7', 800, 480, 2, 'dimming/调光/Dimmer', '100/100', ':/images/7_inch_h/icon/dimming', ':/images/icons/palette/dimming.png', 6, 0, '0/0', 1, 0, '0', '0', '0'),
    (23, 'TP-C 7', 800, 480, 2, 'curtain/窗帘/Vorhang', '100/100', ':/images/7_inch_h/icon/curtain', ':/images/icons/palette/curtain.png', 4, 0, '0/0', 1, 1, 'open/close/stop/back', '120/120,120/120,120/120,64/64', '206/194,140/194|473/194,540/194|340/194|724/402'),
    (24, 'TP-C 7', 800, 480, 2, 'scene/场景/Szene', '100/100', ':/images/7_inch_h/icon/scene', ':/images/icons/palette/scene.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (25, 'TP-C 7', 800, 480, 2, 'customize/自定义/Benutzerdefiniert', '100/100', ':/images/7_inch_h/icon/customize', ':/images/icons/palette/customize.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (26, 'TP-C 7', 800, 480, 2, 'HVAC/温控器/Thermostat', '800/400', ':/images/7_inch_h/icon/thermostat', ':/images/icons/palette/thermostat.png', 1, 1, '0/56', 1, 0, '0', '0', '0'),
    (27, 'TP-C 7', 800, 480, 2, 'aircondiction/空调/Klimaanlage', '800/400', ':/images/7_inch_h/icon/aircondition', ':/images/icons/palette/aircondition.png', 1, 1, '0/56', 1, 0, '0', '0', '0'),
    (28, 'TP-C 7', 800, 480, 2, 'bgMusic/背景音乐/Hintergrundmusik', '800/400', ':/images/7_inch_h/icon/music', ':/images/icons/palette/music.png', 1, 1, '0/56', 1, 1, 'bgMusic_second', '800/480', '0/0'),
    (29, 'TP-C 7', 800, 480, 2, 'airMeter/空气质量/Luftgütemesser', '800/400', ':/images/7_inch_h/icon/airmeter', ':/images/icons/palette/airmeter.png', 1, 1, '0/56', 1, 0, '0', '0', '0'),
    (30, 'TP-C 7', 800, 480, 2, 'RGB/RGB调光/RGB-Dimmer', '800/400', ':/images/7_inch_h/icon/rgb', ':/images/icons/palette/rgb.png', 1, 1, '0/56', 1, 0, '0', '0', '0');

-- TP-D 10.1, 1024 x 600, type 3
INSERT INTO ControlUISetting_KNX VALUES
    (31, 'TP-D 10.1', 1024, 600, 3, 'switch/开关/Schalter', '120/120', ':/images/10.1_inch_h/icon/switch', ':/images/icons/palette/switch.png', 10, 0, '0/0', 1, 0, '0', '0', '0'),
    (32, 'TP-D 10.1', 1024, 600, 3, 'dimming/调光/Dimmer', '120/120', ':/images/10.1_inch_h/icon/dimming', ':/images/icons/palette/dimming.png', 6, 0, '0/0', 1, 0, '0', '0', '0'),
    (33, 'TP-D 10.1', 1024, 600, 3, 'curtain/窗帘/Vorhang', '120/120', ':/images/10.1_inch_h/icon/curtain', ':/images/icons/palette/curtain.png', 4, 0, '0/0', 1, 1, 'open/close/stop/back', '144/144,144/144,144/144,80/80', '269/246,184/246|610/246,696/246|440/246|932/506'),
    (34, 'TP-D 10.1', 1024, 600, 3, 'scene/场景/Szene', '120/120', ':/images/10.1_inch_h/icon/scene', ':/images/icons/palette/scene.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (35, 'TP-D 10.1', 1024, 600, 3, 'customize/自定义/Benutzerdefiniert', '120/120', ':/images/10.1_inch_h/icon/customize', ':/images/icons/palette/customize.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (36, 'TP-D 10.1', 1024, 600, 3, 'HVAC/温控器/Thermostat', '1024/500', ':/images/10.1_inch_h/icon/thermostat', ':/images/icons/palette/thermostat.png', 1, 1, '0/66', 1, 0, '0', '0', '0'),
    (37, 'TP-D 10.1', 1024, 600, 3, 'aircondiction/空调/Klimaanlage', '1024/500', ':/images/10.1_inch_h/icon/aircondition', ':/images/icons/palette/aircondition.png', 1, 1, '0/66', 1, 0, '0', '0', '0'),
    (38, 'TP-D 10.1', 1024, 600, 3, 'bgMusic/背景音乐/Hintergrundmusik', '1024/500', ':/images/10.1_inch_h/icon/music', ':/images/icons/palette/music.png', 1, 1, '0/66', 1, 1, 'bgMusic_second', '1024/600', '0/0'),
    (39, 'TP-D 10.1', 1024, 600, 3, 'airMeter/空气质量/Luftgütemesser', '1024/500', ':/images/10.1_inch_h/icon/airmeter', ':/images/icons/palette/airmeter.png', 1, 1, '0/66', 1, 0, '0', '0', '0'),
    (40, 'TP-D 10.1', 1024, 600, 3, 'RGB/RGB调光/RGB-Dimmer', '1024/500', ':/images/10.1_inch_h/icon/rgb', ':/images/icons/palette/rgb.png', 1, 1, '0/66', 1, 0, '0', '0', '0');

-- TP-E 4.3, 480 x 272, type 4
INSERT INTO ControlUISetting_KNX VALUES
    (41, 'TP-E 4.3', 480, 272, 4, 'switch/开关/Schalter', '64/64', ':/images/4.3_inch_h/icon/switch', ':/images/icons/palette/switch.png', 10, 0, '0/0', 1, 0, '0', '0', '0'),
    (42, 'TP-E 4.3', 480, 272, 4, 'dimming/调光/Dimmer', '64/64', ':/images/4.3_inch_h/icon/dimming', ':/images/icons/palette/dimming.png', 6, 0, '0/0', 1, 0, '0', '0', '0'),
    (43, 'TP-E 4.3', 480, 272, 4, 'curtain/窗帘/Vorhang', '64/64', ':/images/4.3_inch_h/icon/curtain', ':/images/icons/palette/curtain.png', 4, 0, '0/0', 1, 1, 'open/close/stop/back', '76/76,76/76,76/76,44/44', '122/103,82/103|282/103,322/103|202/103|424/214'),
    (44, 'TP-E 4.3', 480, 272, 4, 'scene/场景/Szene', '64/64', ':/images/4.3_inch_h/icon/scene', ':/images/icons/palette/scene.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (45, 'TP-E 4.3', 480, 272, 4, 'customize/自定义/Benutzerdefiniert', '64/64', ':/images/4.3_inch_h/icon/customize', ':/images/icons/palette/customize.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (46, 'TP-E 4.3', 480, 272, 4, 'HVAC/温控器/Thermostat', '480/200', ':/images/4.3_inch_h/icon/thermostat', ':/images/icons/palette/thermostat.png', 1, 1, '0/36', 1, 0, '0', '0', '0'),
    (47, 'TP-E 4.3', 480, 272, 4, 'aircondiction/空调/Klimaanlage', '480/200', ':/images/4.3_inch_h/icon/aircondition', ':/images/icons/palette/aircondition.png', 1, 1, '0/36', 1, 0, '0', '0', '0'),
    (48, 'TP-E 4.3', 480, 272, 4, 'bgMusic/背景音乐/Hintergrundmusik', '480/200', ':/images/4.3_inch_h/icon/music', ':/images/icons/palette/music.png', 1, 1, '0/36', 1, 1, 'bgMusic_second', '480/272', '0/0'),
    (49, 'TP-E 4.3', 480, 272, 4, 'airMeter/空气质量/Luftgütemesser', '480/200', ':/images/4.3_inch_h/icon/airmeter', ':/images/icons/palette/airmeter.png', 1, 1, '0/36', 1, 0, '0', '0', '0'),
    (50, 'TP-E 4.3', 480, 272, 4, 'RGB/RGB调光/RGB-Dimmer', '480/200', ':/images/4.3_inch_h/icon/rgb', ':/images/icons/palette/rgb.png', 1, 1, '0/36', 1, 0, '0', '0', '0');

-- TP-A 3.5, 320 x 240, type 50
INSERT INTO ControlUISetting_RS485 VALUES
    (51, 'TP-A 3.5', 320, 240, 50, 'switch/开关/Schalter', '60/60', ':/images/3.5_inch_h/icon/switch', ':/images/icons/palette/switch.png', 10, 0, '0/0', 1, 0, '0', '0', '0'),
    (52, 'TP-A 3.5', 320, 240, 50, 'dimming/调光/Dimmer', '60/60', ':/images/3.5_inch_h/icon/dimming', ':/images/icons/palette/dimming.png', 6, 0, '0/0', 1, 0, '0', '0', '0'),
    (53, 'TP-A 3.5', 320, 240, 50, 'curtain/窗帘/Vorhang', '60/60', ':/images/3.5_inch_h/icon/curtain', ':/images/icons/palette/curtain.png', 4, 0, '0/0', 1, 1, 'open/close/stop/back', '72/72,72/72,72/72,40/40', '70/89,44/89|177/89,204/89|124/89|268/186'),
    (54, 'TP-A 3.5', 320, 240, 50, 'scene/场景/Szene', '60/60', ':/images/3.5_inch_h/icon/scene', ':/images/icons/palette/scene.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (55, 'TP-A 3.5', 320, 240, 50, 'customize/自定义/Benutzerdefiniert', '60/60', ':/images/3.5_inch_h/icon/customize', ':/images/icons/palette/customize.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (57, 'TP-A 3.5', 320, 240, 50, 'aircondiction/空调/Klimaanlage', '320/180', ':/images/3.5_inch_h/icon/aircondition', ':/images/icons/palette/aircondition.png', 1, 1, '0/36', 1, 0, '0', '0', '0'),
    (58, 'TP-A 3.5', 320, 240, 50, 'bgMusic/背景音乐/Hintergrundmusik', '320/180', ':/images/3.5_inch_h/icon/music', ':/images/icons/palette/music.png', 1, 1, '0/36', 1, 1, 'bgMusic_second', '320/240', '0/0');

-- TP-B 4.3, 480 x 800, type 51
INSERT INTO ControlUISetting_RS485 VALUES
    (59, 'TP-B 4.3', 480, 800, 51, 'switch/开关/Schalter', '96/96', ':/images/4.3_inch_v/icon/switch', ':/images/icons/palette/switch.png', 10, 0, '0/0', 1, 0, '0', '0', '0'),
    (60, 'TP-B 4.3', 480, 800, 51, 'dimming/调光/Dimmer', '96/96', ':/images/4.3_inch_v/icon/dimming', ':/images/icons/palette/dimming.png', 6, 0, '0/0', 1, 0, '0', '0', '0'),
    (61, 'TP-B 4.3', 480, 800, 51, 'curtain/窗帘/Vorhang', '96/96', ':/images/4.3_inch_v/icon/curtain', ':/images/icons/palette/curtain.png', 4, 0, '0/0', 1, 1, 'open/close/stop/back', '116/116,116/116,116/116,64/64', '102/330,62/330|262/330,302/330|182/330|404/722'),
    (62, 'TP-B 4.3', 480, 800, 51, 'scene/场景/Szene', '96/96', ':/images/4.3_inch_v/icon/scene', ':/images/icons/palette/scene.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (63, 'TP-B 4.3', 480, 800, 51, 'customize/自定义/Benutzerdefiniert', '96/96', ':/images/4.3_inch_v/icon/customize', ':/images/icons/palette/customize.png', 8, 0, '0/0', 1, 0, '0', '0', '0'),
    (65, 'TP-B 4.3', 480, 800, 51, 'aircondiction/空调/Klimaanlage', '480/660', ':/images/4.3_inch_v/icon/aircondition', ':/images/icons/palette/aircondition.png', 1, 1, '0/70', 1, 0, '0', '0', '0'),
    (66, 'TP-B 4.3', 480, 800, 51, 'bgMusic/背景音乐/Hintergrundmusik', '480/660', ':/images/4.3_inch_v/icon/music', ':/images/icons/palette/music.png', 1, 1, '0/70', 1, 1, 'bgMusic_second', '480/420', '0/110');
