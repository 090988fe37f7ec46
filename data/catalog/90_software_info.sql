-- The version text the main window's title ends with.
INSERT INTO software_info VALUES ('2.0.4');
