-- Coaxial cables: nominal data of common types.
--
-- Sources: the makers' published data sheets (Belden for the RG types and 9913, Times
-- Microwave for LMR, CommScope for Heliax) and MIL-DTL-17 for the PTFE types.
--   Impedance    nominal characteristic impedance, ohms.
--   Dielectric   PE solid polyethylene, FE foamed polyethylene, ASP air-spaced
--                (semi-solid) polyethylene, ST solid PTFE.
--   Capacitance  pF per foot; consistent with C = 1016.7 / (VF * Z0).
--   VF           the maker's published velocity factor of that cable (not the typical
--                figure of its dielectric). RG-62A/U's sheet gives 0.84 beside 13.5 pF/ft,
--                which by the formula above would be 0.81: both are kept as published.
--   OD           outside diameter over the jacket, inches.
--   db_150       matched loss per 100 ft at 150 MHz and 400 MHz, dB. Where a sheet
--   db_400       lists other frequencies, the figures are interpolated with the usual
--                loss model a * sqrt(f) + b * f through the neighbouring published points.
--   Vmax         the sheet's voltage rating with its kind (RMS, DC withstand or peak).
--   Shoeld       outer conductor.
-- Check the maker's current sheet for critical work: figures differ between makers of
-- the same RG type. No index or key: the program lists the rows in stored order.
CREATE TABLE CoaxTables (
  Type TEXT,
  Impedance TEXT,
  Dielectric TEXT,
  Capacitance TEXT,
  OD TEXT,
  db_150 TEXT,
  db_400 TEXT,
  Vmax TEXT,
  Shoeld TEXT,
  VF TEXT
);

INSERT INTO CoaxTables (Type, Impedance, Dielectric, Capacitance, OD, db_150, db_400, Vmax, Shoeld, VF)
VALUES
  ('RG-6/U', '75', 'FE', '16.2', '0.275', '2.2', '3.7', '300 V RMS', 'Foil + 95% bare copper braid', '0.82'),
  ('RG-8/U', '52', 'PE', '29.5', '0.405', '2.4', '4.1', '4000 V RMS', '97% bare copper braid', '0.66'),
  ('RG-8X', '50', 'FE', '25.3', '0.242', '4.5', '8.0', '600 V RMS', '95% bare copper braid', '0.82'),
  ('RG-11/U', '75', 'PE', '20.5', '0.405', '2.3', '4.0', '5000 V RMS', '97% bare copper braid', '0.66'),
  ('RG-58/U', '53.5', 'PE', '28.8', '0.195', '6.1', '10.8', '1400 V RMS', '95% tinned copper braid', '0.66'),
  ('RG-58C/U', '50', 'PE', '30.8', '0.195', '6.6', '11.7', '1400 V RMS', '95% tinned copper braid', '0.66'),
  ('RG-59/U', '73', 'PE', '21.1', '0.242', '4.2', '7.0', '1700 V RMS', '95% bare copper braid', '0.66'),
  ('RG-62A/U', '93', 'ASP', '13.5', '0.242', '3.8', '6.1', '750 V RMS', '95% bare copper braid', '0.84'),
  ('RG-174/U', '50', 'PE', '30.8', '0.100', '10.3', '17.6', '1500 V RMS', '90% tinned copper braid', '0.66'),
  ('RG-178/U', '50', 'ST', '29.4', '0.071', '17.2', '29.0', '1000 V RMS', 'Silver-plated copper braid', '0.695'),
  ('RG-179/U', '75', 'ST', '19.5', '0.100', '10.4', '17.0', '1200 V RMS', 'Silver-plated copper braid', '0.695'),
  ('RG-188A/U', '50', 'ST', '29.4', '0.110', '13.4', '21.0', '1200 V RMS', 'Silver-plated copper braid', '0.695'),
  ('RG-213/U', '50', 'PE', '30.8', '0.405', '2.7', '4.5', '5000 V RMS', '97% bare copper braid', '0.66'),
  ('RG-214/U', '50', 'PE', '30.8', '0.425', '2.7', '5.0', '5000 V RMS', 'Double silver-plated copper braid', '0.66'),
  ('RG-217/U', '50', 'PE', '30.8', '0.545', '1.8', '3.3', '7000 V RMS', 'Double bare copper braid', '0.66'),
  ('RG-218/U', '50', 'PE', '30.8', '0.870', '1.0', '2.0', '11000 V RMS', 'Bare copper braid', '0.66'),
  ('RG-223/U', '50', 'PE', '30.8', '0.212', '5.2', '8.8', '1900 V RMS', 'Double silver-plated copper braid', '0.66'),
  ('RG-316/U', '50', 'ST', '29.4', '0.098', '10.0', '16.4', '1200 V RMS', 'Silver-plated copper braid', '0.695'),
  ('RG-142/U', '50', 'ST', '29.4', '0.195', '5.4', '9.0', '1900 V RMS', 'Double silver-plated copper braid', '0.695'),
  ('RG-393/U', '50', 'ST', '29.4', '0.390', '2.6', '4.5', '5000 V RMS', 'Double silver-plated copper braid', '0.695'),
  ('RG-400/U', '50', 'ST', '29.4', '0.195', '5.6', '9.5', '1900 V RMS', 'Double silver-plated copper braid', '0.695'),
  ('Belden 9913', '50', 'ASP', '24.6', '0.405', '1.6', '2.7', '600 V RMS', 'Aluminium foil + 88% tinned copper braid', '0.84'),
  ('Belden 9913F7', '50', 'FE', '24.6', '0.405', '1.7', '3.0', '600 V RMS', 'Aluminium foil + 90% tinned copper braid', '0.83'),
  ('LMR-100A', '50', 'PE', '30.8', '0.110', '8.9', '14.8', '1000 V DC withstand', 'Aluminium tape + tinned copper braid', '0.66'),
  ('LMR-195', '50', 'FE', '25.4', '0.195', '4.4', '7.4', '2500 V DC withstand', 'Aluminium tape + tinned copper braid', '0.80'),
  ('LMR-240', '50', 'FE', '24.2', '0.240', '3.0', '5.0', '1500 V DC withstand', 'Aluminium tape + tinned copper braid', '0.84'),
  ('LMR-300', '50', 'FE', '24.8', '0.300', '2.4', '4.0', '2500 V DC withstand', 'Aluminium tape + tinned copper braid', '0.82'),
  ('LMR-400', '50', 'FE', '23.9', '0.405', '1.5', '2.5', '2500 V DC withstand', 'Aluminium tape + tinned copper braid', '0.85'),
  ('LMR-400 UltraFlex', '50', 'FE', '23.9', '0.405', '1.8', '3.0', '2500 V DC withstand', 'Aluminium tape + tinned copper braid', '0.85'),
  ('LMR-500', '50', 'FE', '23.6', '0.500', '1.2', '2.0', '2500 V DC withstand', 'Aluminium tape + tinned copper braid', '0.86'),
  ('LMR-600', '50', 'FE', '23.4', '0.590', '1.0', '1.6', '4000 V DC withstand', 'Aluminium tape + tinned copper braid', '0.87'),
  ('LMR-900', '50', 'FE', '23.4', '0.870', '0.7', '1.1', '5000 V DC withstand', 'Aluminium tape + tinned copper braid', '0.87'),
  ('LMR-1200', '50', 'FE', '23.1', '1.200', '0.5', '0.8', '6000 V DC withstand', 'Aluminium tape + tinned copper braid', '0.88'),
  ('Heliax LDF2-50 (3/8 in)', '50', 'FE', '23.1', '0.440', '1.3', '2.2', '1300 V peak', 'Corrugated copper', '0.88'),
  ('Heliax LDF4-50A (1/2 in)', '50', 'FE', '23.1', '0.630', '0.84', '1.4', '2000 V peak', 'Corrugated copper', '0.88'),
  ('Heliax LDF5-50A (7/8 in)', '50', 'FE', '22.8', '1.090', '0.45', '0.76', '3000 V peak', 'Corrugated copper', '0.89'),
  ('Heliax LDF6-50 (1-1/4 in)', '50', 'FE', '22.8', '1.550', '0.33', '0.56', '4500 V peak', 'Corrugated copper', '0.89'),
  ('Heliax FSJ1-50A (1/4 in superflexible)', '50', 'FE', '24.2', '0.290', '2.0', '3.4', '1000 V peak', 'Corrugated copper', '0.84'),
  ('Heliax FSJ4-50B (1/2 in superflexible)', '50', 'FE', '25.1', '0.520', '1.2', '2.0', '2000 V peak', 'Corrugated copper', '0.81');
