-- Screen geometry per panel size: pages, drop-down page, one-key button, quick navigation.

-- 320 x 240
INSERT INTO generalSetting VALUES (1, 320, 240, 0, '60/60', '160/228', '8/8', '8/0', '208/0', '8/0', '180/0', '276/1', '134/232', 8, 30, 18, 0, '', ':/images/3.5_inch_h/general/footer', ':/images/3.5_inch_h/general/header', '0/30', '1000/600', 1);
-- 480 x 800
INSERT INTO generalSetting VALUES (2, 480, 800, 0, '96/96', '240/772', '12/12', '8/0', '316/0', '8/0', '296/0', '436/1', '214/792', 12, 56, 24, 0, '', ':/images/4.3_inch_v/general/footer', ':/images/4.3_inch_v/general/header', '0/56', '1000/680', 1);
-- 800 x 480
INSERT INTO generalSetting VALUES (3, 800, 480, 0, '100/100', '400/462', '10/10', '8/0', '636/0', '8/0', '616/0', '756/1', '374/472', 12, 48, 24, 0, '', ':/images/7_inch_h/general/footer', ':/images/7_inch_h/general/header', '0/48', '1200/700', 1);
-- 1024 x 600
INSERT INTO generalSetting VALUES (4, 1024, 600, 0, '120/120', '512/582', '12/12', '8/0', '834/0', '8/0', '818/0', '980/1', '486/592', 14, 56, 28, 0, '', ':/images/10.1_inch_h/general/footer', ':/images/10.1_inch_h/general/header', '0/56', '1200/700', 1);
-- 480 x 272
INSERT INTO generalSetting VALUES (5, 480, 272, 0, '64/64', '240/258', '8/8', '8/0', '355/0', '8/0', '329/0', '436/1', '214/264', 9, 30, 18, 0, '', ':/images/4.3_inch_h/general/footer', ':/images/4.3_inch_h/general/header', '0/30', '1100/640', 1);

INSERT INTO knx_project VALUES (1, 320, 240, '48/48', '260/168', ':/images/3.5_inch_h/icon/onekey', 6, ':/images/3.5_inch_h/background/main', 6, ':/images/3.5_inch_h/background/onekey', 4, '', '', '', '', '');
INSERT INTO knx_project VALUES (2, 480, 800, '76/76', '392/700', ':/images/4.3_inch_v/icon/onekey', 6, ':/images/4.3_inch_v/background/main', 6, ':/images/4.3_inch_v/background/onekey', 4, '', '', '', '', '');
INSERT INTO knx_project VALUES (3, 800, 480, '80/80', '708/376', ':/images/7_inch_h/icon/onekey', 6, ':/images/7_inch_h/background/main', 6, ':/images/7_inch_h/background/onekey', 4, '', '', '', '', '');
INSERT INTO knx_project VALUES (4, 1024, 600, '96/96', '916/480', ':/images/10.1_inch_h/icon/onekey', 6, ':/images/10.1_inch_h/background/main', 6, ':/images/10.1_inch_h/background/onekey', 4, '', '', '', '', '');
INSERT INTO knx_project VALUES (5, 480, 272, '52/52', '416/196', ':/images/4.3_inch_h/icon/onekey', 6, ':/images/4.3_inch_h/background/main', 6, ':/images/4.3_inch_h/background/onekey', 4, '', '', '', '', '');

INSERT INTO rs485_project VALUES (1, 320, 240, '64/64', '2/6/4', '21/39', '127/39', '233/39', '21/135', '127/135', '233/135', '21/39', '127/39', '233/39', '21/135', '280/104', '8/104', '32/32', '32/32', '', ':/images/3.5_inch_h/catalog_ui/rs485', '', '', '', '', '', ':/images/3.5_inch_h/background/main', 6, ':/images/3.5_inch_h/background/onekey', 4);
INSERT INTO rs485_project VALUES (2, 480, 800, '100/100', '2/8/2', '70/84', '310/84', '70/261', '310/261', '70/438', '310/438', '70/615', '310/615', '70/84', '310/84', '440/384', '8/384', '32/32', '32/32', '', ':/images/4.3_inch_v/catalog_ui/rs485', '', '', '', '', '', ':/images/4.3_inch_v/background/main', 6, ':/images/4.3_inch_v/background/onekey', 4);
