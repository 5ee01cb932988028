[AC Analysis]
{
   Npanes: 1
   {
      traces: 1 {524290,0,"V(out)"}
      X: ('K',1,1,0,1e+006)
      Y[0]: (' ',0,-120,10,10)
      Y[1]: (' ',0,-180,30,180)
      Log: 1 2 0
      GridStyle: 1
      PltMag: 1
      PltPhi: 0 0
   }
}
