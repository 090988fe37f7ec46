-- The version text the main window's title ends with.
CREATE TABLE software_info (version TEXT);
INSERT INTO software_info VALUES ('2.0.4');
